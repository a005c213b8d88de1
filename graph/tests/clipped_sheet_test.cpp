// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/core/clipped_sheet.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "graph/core/sheet_ops.h"

namespace zanbar::graph {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kFar = kFarthestSheetUnit;

// The expected ends worked by hand: where the line through the two ends crosses x or y = ±1e5.
TEST(ClippedSheet, CutsEachLineToTheSquareAndKeepsItsVisiblePart) {
  const struct {
    const char* name;
    sheet_op::Line in;
    std::vector<SheetOp> drawn;
  } cases[] = {
      {"inside", {0, 0, 56, 28}, {sheet_op::Line{0, 0, 56, 28}}},
      {"across", {-1e6, 14, 1e6, 14}, {sheet_op::Line{-kFar, 14, kFar, 14}}},
      {"diagonal", {-2e5, -2e5, 2e5, 2e5}, {sheet_op::Line{-kFar, -kFar, kFar, kFar}}},
      {"one end out", {0, 0, 4e5, 2e5}, {sheet_op::Line{0, 0, kFar, kFar / 2}}},
      {"infinite end", {0, kInf, 0, 10}, {sheet_op::Line{0, kFar, 0, 10}}},
      {"both infinite", {-kInf, 5, kInf, 5}, {sheet_op::Line{-kFar, 5, kFar, 5}}},
      {"wholly outside", {2e5, 0, 3e5, 10}, {}},
      {"beyond a corner", {2e5, -kInf, kInf, 2e5}, {}},
      {"no number", {0, kNaN, 5, 5}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SheetRecorder recorder;
    ClippedSheet sheet(recorder);
    sheet.Line(c.in.sx1, c.in.sy1, c.in.sx2, c.in.sy2);
    EXPECT_EQ(recorder.ops, c.drawn);
  }
}

// A line from (0, 10) towards (56, ∞) is all but upright where it can be seen: it crosses
// y = 1e5 at x = 56·(1e5 − 10)/∞, that is at 0 for any width a painter can show.
TEST(ClippedSheet, ALineTowardsAnInfinityLeavesAtItsOtherEndsColumn) {
  double x1 = 56, y1 = kInf, x2 = 0, y2 = 10;
  ASSERT_TRUE(ClipLine(x1, y1, x2, y2));
  EXPECT_NEAR(x1, 0, 1e-9);
  EXPECT_EQ(y1, kFar);
  EXPECT_EQ(x2, 0);
  EXPECT_EQ(y2, 10);
}

TEST(ClippedSheet, MovesPointsAndCirclesToTheSquareAndPassesTheRest) {
  SheetRecorder recorder;
  ClippedSheet sheet(recorder);
  sheet.SetPenWidth(2);
  sheet.Line(kInf, 3, 1, 3, Rgb{255, 0, 0});
  sheet.Point(kInf, -3);
  sheet.Point(kNaN, 1);
  sheet.Circle(-1e300, 5, kInf);
  sheet.Circle(1, 2, 0.1);
  sheet.Clear();
  EXPECT_EQ(recorder.ops, (std::vector<SheetOp>{
                              sheet_op::PenWidth{2},
                              sheet_op::Line{kFar, 3, 1, 3, Rgb{255, 0, 0}},
                              sheet_op::Point{kFar, -3},
                              sheet_op::Circle{-kFar, 5, kFar},
                              sheet_op::Circle{1, 2, 0.1},
                              sheet_op::Clear{},
                          }));
}

}  // namespace
}  // namespace zanbar::graph
