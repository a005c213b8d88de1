// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/core/sheet_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "graph/core/palette.h"
#include "graph/core/readout.h"

namespace zanbar::graph {
namespace {

// Checks the conversions behind the graph sheet: graph units to sheet units and pixels, a sheet
// position back to readout text, and palette indices to colours. The tests share no state; each
// walks a table or range of inputs and names the current one with SCOPED_TRACE, so a failed case
// is identified and the rest still run. The expected values put graph 0, 0 at sheet 28, 14, with y
// growing upwards on the graph but downwards on the sheet.
TEST(SheetGeometry, GraphUnitsMapOntoTheGridOfTheSheet) {
  struct Case {
    double x, y;
    double sx, sy;
  };
  const Case cases[] = {
      {0, 0, 28, 14},     {1, 1, 31.5, 12.25}, {-7, -7, 3.5, 26.25},
      {7, 7, 52.5, 1.75}, {-8, 8, 0, 0},       {0.5, -0.5, 29.75, 14.875},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("graph point " + std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_DOUBLE_EQ(SheetX(c.x), c.sx);
    EXPECT_DOUBLE_EQ(SheetY(c.y), c.sy);
  }
}

TEST(SheetGeometry, AGraphUnitIsOneGridSquareInPixels) {
  // Sheet units times the cell size in pixels must land on the grid picture's lines.
  for (int unit = -GridLastUnit; unit <= GridLastUnit; ++unit) {
    SCOPED_TRACE("unit " + std::to_string(unit));
    // Unit 1 lies at 31.5 across, which at 8 pixels a sheet unit is pixel 252, 28 past the origin
    // at 224; down, 12.25 times 16 is 196, 28 above it.
    EXPECT_DOUBLE_EQ(SheetX(unit) * PixelsPerCellAcross,
                     GridOriginPixel + GridPixelsPerUnit * unit);
    EXPECT_DOUBLE_EQ(SheetY(unit) * PixelsPerCellDown, GridOriginPixel - GridPixelsPerUnit * unit);
  }
  EXPECT_EQ(SheetWidthPixels * 15, SheetWidthTwips);
  EXPECT_EQ(SheetHeightPixels * 15, SheetHeightTwips);
}

// The mapping run backwards: 29.75 is 1.75 right of the origin, and 1.75 / 3.5 gives 0.5. Whole
// values show no decimal.
TEST(ReadoutText, ShowsThePointerInGraphUnitsToOneDecimal) {
  struct Case {
    double sx, sy;
    std::string expected;
  };
  const Case cases[] = {
      {28, 14, "0،  0"},
      {29.75, 12.25, "0.5،  1"},
      {28.875, 14, "0.2،  0"},   // x = 0.25: halfway, to even
      {27.125, 14, "-0.2،  0"},  // x = -0.25: halfway, to even
      {0, 0, "-8،  8"},
      {58.125, 28.5625, "8.6،  -8.3"},  // bottom right corner of the drawing area
      {24.5, 15.75, "-1،  -1"},
      {31.5, 10.5, "1،  2"},
      {28.35, 14.875, "0.1،  -0.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("sheet point " + std::to_string(c.sx) + ", " + std::to_string(c.sy));
    EXPECT_EQ(ReadoutText(c.sx, c.sy), c.expected);
  }
}

// Indices 1, 2 and 4 are blue, green and red at 128, and 3, 5 and 6 are their sums; 9 to 15 repeat
// this at 255, which leaves 7 and 8 as the greys.
TEST(PaletteColour, SixteenColoursByIndexAndBlackOutside) {
  struct Case {
    int index;
    Rgb expected;
  };
  const Case cases[] = {
      {0, {0, 0, 0}},       {1, {0, 0, 128}},    {2, {0, 128, 0}},    {3, {0, 128, 128}},
      {4, {128, 0, 0}},     {5, {128, 0, 128}},  {6, {128, 128, 0}},  {7, {192, 192, 192}},
      {8, {128, 128, 128}}, {9, {0, 0, 255}},    {10, {0, 255, 0}},   {11, {0, 255, 255}},
      {12, {255, 0, 0}},    {13, {255, 0, 255}}, {14, {255, 255, 0}}, {15, {255, 255, 255}},
      {-1, {0, 0, 0}},      {16, {0, 0, 0}},     {1000, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index));
    const Rgb colour = PaletteColour(c.index);
    EXPECT_EQ(colour.red, c.expected.red);
    EXPECT_EQ(colour.green, c.expected.green);
    EXPECT_EQ(colour.blue, c.expected.blue);
  }
}

}  // namespace
}  // namespace zanbar::graph
