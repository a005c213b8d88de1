// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zanbar::graph {

// The sheet's unit is the character cell: 8 pixels across and 16 pixels down.
inline constexpr int PixelsPerCellAcross = 8;
inline constexpr int PixelsPerCellDown = 16;

// The grid picture: one graph unit is 28 pixels both ways, the axes cross at pixel 224 of
// a square picture 453 pixels wide, with grid lines for the whole units -7 to 7.
inline constexpr int GridPixelsPerUnit = 28;
inline constexpr int GridOriginPixel = 224;
inline constexpr int GridPictureSize = 453;
inline constexpr int GridLastUnit = 7;

// The drawing area, larger than the grid picture it carries at its top left corner.
inline constexpr int SheetWidthPixels = 465;
inline constexpr int SheetHeightPixels = 457;
inline constexpr int SheetWidthTwips = 6975;
inline constexpr int SheetHeightTwips = 6855;

// In sheet units the origin is cell (28, 14) and a graph unit is 3.5 cells across and 1.75
// cells down, all exact in binary.
inline constexpr double OriginCellAcross = double(GridOriginPixel) / PixelsPerCellAcross;
inline constexpr double OriginCellDown = double(GridOriginPixel) / PixelsPerCellDown;
inline constexpr double CellsPerUnitAcross = double(GridPixelsPerUnit) / PixelsPerCellAcross;
inline constexpr double CellsPerUnitDown = double(GridPixelsPerUnit) / PixelsPerCellDown;

// Graph coordinates to sheet coordinates, y growing upwards, and back.
double SheetX(double x);
double SheetY(double y);
double GraphX(double sheetX);
double GraphY(double sheetY);

}  // namespace zanbar::graph
