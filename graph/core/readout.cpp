// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/core/readout.h"

#include "entry/core/number_text.h"

namespace zanbar::graph {

// Undoes SheetX and SheetY to turn a sheet position back into graph units: (31.5, 12.25) reads as
// 1 and 1.
std::string ReadoutText(double sx, double sy) {
  const double x = entry::RoundTo((sx - 28) / 3.5, 1);
  const double y = entry::RoundTo((14 - sy) / 1.75, 1);
  return entry::NumberText(x) + "،" + "  " + entry::NumberText(y);
}

}  // namespace zanbar::graph
