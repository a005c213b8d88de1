// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/core/readout.h"

#include "entry/core/number_text.h"
#include "graph/core/sheet_geometry.h"

namespace zanbar::graph {

// Inverts the sheet mapping before rounding, so the sheet position (35, 7) reads as x 2 and y 4.
std::string ReadoutText(double sx, double sy) {
  const double x = entry::RoundTo(GraphX(sx), 1);
  const double y = entry::RoundTo(GraphY(sy), 1);
  return entry::NumberText(x) + "،" + "  " + entry::NumberText(y);
}

}  // namespace zanbar::graph
