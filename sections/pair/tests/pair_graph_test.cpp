// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pair/core/pair_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/core/sheet_ops.h"
#include "sections/common/tests/section_window.h"
#include "sections/pair/core/pair_design.h"
#include "sections/pair/core/pair_form.h"

namespace zanbar::sections::pair {
namespace {

using testing::SectionWindow;

// Checks how a typed coordinate pair is refused or drawn. PlotPair types both texts into a fresh
// window, calls PlotPoint directly and hands back its result, the messages and the recorded sheet
// operations. Two tables of cases run through it, one of refused pairs and one of accepted ones.
// The last test presses the button instead, so it covers the way from the click to the sheet.
constexpr const char* kEnterBoth = "يجب ادخال قيم س ، ص";
constexpr const char* kCheck = "يجب التأكد من ادخال البيانات بصورة سليمة";
constexpr const char* kXAbove = "لا يمكن التمثيل لاحداثي سينى اكبر من 7 لصغر مساحة الشبكة";
constexpr const char* kXBelow = "لا يمكن التمثيل لاحداثي سينى أصغر من -7 لصغر مساحة الشبكة";
constexpr const char* kYAbove = "لا يمكن التمثيل لاحداثي صادي اكبر من 7 لصغر مساحة الشبكة";
constexpr const char* kYBelow = "لا يمكن التمثيل لاحداثي صادي أصغر من -7 لصغر مساحة الشبكة";

struct Plot {
  bool completed;
  std::vector<std::string> messages;
  std::vector<graph::SheetOp> ops;
};

// The operations go to a recorder of its own, not to window.fakes.sheet. Plot holds values, so
// they outlive the window and the recorder.
Plot PlotPair(const std::string& x, const std::string& y) {
  SectionWindow<PairForm> window;
  graph::SheetRecorder sheet;
  Ports ports{window.fakes.messages, sheet, window.fakes.solution, window.fakes.host};
  window.Type(kCoordinateX, x);
  window.Type(kCoordinateY, y);
  const bool completed = PlotPoint(window.model, ports);
  return {completed, window.fakes.messages.shown, sheet.ops};
}

TEST(PairGraph, MessagesInTheirOrder) {
  struct Case {
    std::string x, y;
    std::vector<std::string> messages;
  };
  // The rows expect the blank mark to be looked for before any conversion, so " " with "junk"
  // tells the same as " " with "5". They also expect x to be tested before y: 8 with 9 tells only
  // of x.
  const Case cases[] = {
      {" ", "5", {kEnterBoth, kCheck}},
      {"5", " ", {kEnterBoth, kCheck}},
      {" ", "junk", {kEnterBoth, kCheck}},
      // Emptied by the clear button: only the conversion message.
      {"", "", {kCheck}},
      {"-", "1", {kCheck}},
      {"1", "1.2.3", {kCheck}},
      {"1e39", "1", {kCheck}},  // beyond single precision
      {"7.01", "0", {kXAbove}},
      {"-7.5", "0", {kXBelow}},
      {"0", "7.001", {kYAbove}},
      {"0", "-8", {kYBelow}},
      // Only the first bound broken is told.
      {"8", "9", {kXAbove}},
      {"-8", "9", {kXBelow}},
      {"3", "-9", {kYBelow}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("[" + c.x + "] [" + c.y + "]");
    const auto plot = PlotPair(c.x, c.y);
    EXPECT_FALSE(plot.completed);
    EXPECT_EQ(plot.messages, c.messages);
    // A refused pair leaves the sheet as it was, without even the wipe.
    EXPECT_TRUE(plot.ops.empty());
  }
}

TEST(PairGraph, WipesTheSheetAndDrawsAThickDotWithinTheInclusiveBounds) {
  namespace op = graph::sheet_op;
  struct Case {
    std::string x, y;
    double sx, sy;
  };
  // The centre is 28 + 3.5·x across and 14 − 1.75·y down: −1.5 and 0.5 give 28 − 5.25 = 22.75 and
  // 14 − 0.875 = 13.125.
  const Case cases[] = {
      {"0", "0", 28, 14},     {"7", "-7", 52.5, 26.25},       {"-7", "7", 3.5, 1.75},
      {" 2", "3 ", 35, 8.75}, {"-1.5", "0.5", 22.75, 13.125},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("[" + c.x + "] [" + c.y + "]");
    const auto plot = PlotPair(c.x, c.y);
    EXPECT_TRUE(plot.completed);
    EXPECT_TRUE(plot.messages.empty());
    const std::vector<graph::SheetOp> expected = {op::Background{{128, 128, 128}}, op::PenWidth{7},
                                                  op::Circle{c.sx, c.sy, 0.1}};
    EXPECT_EQ(plot.ops, expected);
  }
}

TEST(PairGraph, ThePlotButtonRunsIt) {
  SectionWindow<PairForm> window;
  window.Type(kCoordinateX, "1");
  window.Type(kCoordinateY, "1");
  window.Click(kPlotButton);
  const auto& ops = window.fakes.sheet.ops;
  // ASSERT ends the test here, since the lines below index three entries.
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0], graph::SheetOp(graph::sheet_op::Background{{128, 128, 128}}));
  EXPECT_EQ(ops[1], graph::SheetOp(graph::sheet_op::PenWidth{7}));
  EXPECT_TRUE(std::holds_alternative<graph::sheet_op::Circle>(ops[2]));
}

}  // namespace
}  // namespace zanbar::sections::pair
