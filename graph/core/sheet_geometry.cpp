// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/core/sheet_geometry.h"

namespace zanbar::graph {

// Both scales come to 28 pixels per unit: 3.5 * 8 and 1.75 * 16.
double SheetX(double x) { return 28 + 3.5 * x; }

double SheetY(double y) { return 14 - 1.75 * y; }

}  // namespace zanbar::graph
