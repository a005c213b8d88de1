// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/core/sheet_ops.h"

#include <gtest/gtest.h>

#include <vector>

namespace zanbar::graph {
namespace {

// Checks that drawing calls made through SheetPort become a list of comparable, printable
// operations, and that Replay turns such a list back into the same calls. DrawEverything makes the
// calls and the list named everything holds what they should record, so the two must be changed
// together, entry for entry and in the same order. The recorder test compares the calls with the
// list; the replay test starts from the list and records it again.
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Grey{128, 128, 128};

// One of each operation, in the order a graphical solution might use them.
void DrawEverything(SheetPort& sheet) {
  sheet.Clear();
  sheet.SetPenWidth(2);
  sheet.SetLineStyle(LineStyle::DashDot);
  sheet.SetPenColour(Red);
  sheet.Line(21, 14, 35, 14);
  sheet.Line(28, 1.75, 28, 26.25, Grey);
  sheet.Point(31.5, 12.25);
  sheet.Circle(28, 14, 0.1);
  sheet.SetBackground(Grey);
}

// A line drawn without a colour is recorded as nullopt, not as the pen's colour of that moment, so
// the red set just before does not appear in the first line.
const std::vector<SheetOp> everything = {
    sheet_op::Clear{},
    sheet_op::PenWidth{2},
    sheet_op::Style{LineStyle::DashDot},
    sheet_op::PenColour{Red},
    sheet_op::Line{21, 14, 35, 14, std::nullopt},
    sheet_op::Line{28, 1.75, 28, 26.25, Grey},
    sheet_op::Point{31.5, 12.25},
    sheet_op::Circle{28, 14, 0.1},
    sheet_op::Background{Grey},
};

TEST(SheetRecorder, KeepsEveryOperationInOrder) {
  SheetRecorder sheet;
  DrawEverything(sheet);
  EXPECT_EQ(sheet.ops, everything);
}

// Inequality has to work here, or the equality checks of the other tests would prove little. No
// colour and an explicit black must stay distinct, since the first follows the pen.
TEST(SheetRecorder, OperationsDifferByEveryField) {
  const std::vector<std::pair<SheetOp, SheetOp>> different = {
      {sheet_op::PenWidth{1}, sheet_op::PenWidth{7}},
      {sheet_op::Style{LineStyle::Dash}, sheet_op::Style{LineStyle::Dot}},
      {sheet_op::PenColour{Red}, sheet_op::PenColour{Grey}},
      {sheet_op::Line{1, 2, 3, 4, std::nullopt}, sheet_op::Line{1, 2, 3, 4, Rgb{0, 0, 0}}},
      {sheet_op::Line{1, 2, 3, 4, std::nullopt}, sheet_op::Line{1, 2, 3, 5, std::nullopt}},
      {sheet_op::Point{1, 2}, sheet_op::Point{2, 1}},
      {sheet_op::Circle{1, 2, 0.1}, sheet_op::Circle{1, 2, 0.2}},
      {sheet_op::Background{Red}, sheet_op::Background{Grey}},
      {sheet_op::Clear{}, sheet_op::Background{Grey}},
  };
  for (const auto& [a, b] : different) {
    SCOPED_TRACE(::testing::PrintToString(a) + " vs " + ::testing::PrintToString(b));
    EXPECT_NE(a, b);
  }
}

TEST(SheetRecorder, PrintsOperationsReadably) {
  struct Case {
    SheetOp op;
    std::string expected;
  };
  const Case cases[] = {
      {sheet_op::Line{21, 14, 35.5, 14, Red}, "Line(21, 14, 35.5, 14, rgb(255, 0, 0))"},
      {sheet_op::Line{21, 14, 35, 14, std::nullopt}, "Line(21, 14, 35, 14)"},
      {sheet_op::Circle{28, 14, 0.1}, "Circle(28, 14, 0.1)"},
      {sheet_op::Style{LineStyle::Dash}, "Style(1)"},
      {sheet_op::Background{Grey}, "Background(rgb(128, 128, 128))"},
  };
  for (const auto& c : cases) {
    // Only a part of the printed text is compared, so anything the printer puts around the
    // operation is accepted.
    EXPECT_NE(::testing::PrintToString(c.op).find(c.expected), std::string::npos)
        << ::testing::PrintToString(c.op);
  }
}

TEST(Replay, PerformsTheRecordedOperationsAgain) {
  SheetRecorder copy;
  // Replay has to keep the two forms of Line apart: passing a colour for a nullopt line would
  // record a different operation.
  Replay(everything, copy);
  EXPECT_EQ(copy.ops, everything);
}

}  // namespace
}  // namespace zanbar::graph
