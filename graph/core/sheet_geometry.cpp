// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/core/sheet_geometry.h"

namespace zanbar::graph {

// Shifts by the origin cell and scales: graph (2, 4) becomes sheet (35, 7) and back, y subtracted
// because sheet rows grow downwards.
double SheetX(double x) { return OriginCellAcross + CellsPerUnitAcross * x; }

double SheetY(double y) { return OriginCellDown - CellsPerUnitDown * y; }

double GraphX(double sheetX) { return (sheetX - OriginCellAcross) / CellsPerUnitAcross; }

double GraphY(double sheetY) { return (OriginCellDown - sheetY) / CellsPerUnitDown; }

}  // namespace zanbar::graph
