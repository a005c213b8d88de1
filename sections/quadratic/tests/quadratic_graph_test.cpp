// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "graph/core/sheet_ops.h"
#include "sections/common/tests/section_window.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_form.h"

namespace zanbar::sections::quadratic {
namespace {

using graph::SheetOp;
namespace op = graph::sheet_op;
using Window = testing::SectionWindow<QuadraticForm>;
using Messages = std::vector<std::string>;

// Presses the graph button in a window with fake ports and checks what reaches each of them: the
// messages in order, the sheet operations, the host's log and the text in the result box. Typed
// prepares the window and leaves an old result, {5}, in place, so a test can tell whether the
// click wrote a new one. The tables cover the form of the solution set, the edge of the grid and
// the points at which a click stops; the last test presses both buttons on one window.
const std::string kEnter = "يجب ادخال قيم الثوابت";
const std::string kCheck = "يجب التأكد من ادخال البيانات بصورة سليمة";
const std::string kSheetTooSmall =
    "عفوا...لا يمكن التمثيل البياني كاملا نظرا لصغر مساحة الورقة البيانية";
const std::string kNotQuadratic = "لكى تكون المعادلة تربيعية يجب الا يكون معامل س2  يساوى الصفر";

// A window with the three boxes typed and an earlier result in the result box.
struct Typed : Window {
  // The old result is set after the typing, straight in the model, so it is what the box holds
  // when the button is pressed.
  Typed(const char* a, const char* b, const char* c) {
    Type(kCoefficientA, a);
    Type(kCoefficientB, b);
    Type(kCoefficientC, c);
    model.SetText(kResultBox, "{5}");
  }
  std::vector<op::Point> Points() const {
    std::vector<op::Point> points;
    // Leaves out the clears and the pen width, so the size of the result counts dots alone.
    for (const SheetOp& sheetOp : fakes.sheet.ops)
      if (const auto* point = std::get_if<op::Point>(&sheetOp)) points.push_back(*point);
    return points;
  }
};

TEST(QuadraticGraph, ResultBoxAndSheetMessageByCase) {
  struct Case {
    const char *a, *b, *c, *set;
    bool offGrid;
  };
  const Case cases[] = {
      {"1", "-5", "6", "{3،2}", false},  // two roots, a = 1
      {"1", "2", "1", "{-1}", false},    // equal roots, a = 1: written once
      {"1", "3", "0", "{0،-3}", false},  // a = 1 has no row for c = 0
      {"1", "-3", "0", "{3،0}", false},
      {"1", "0", "0", "{0}", false},
      {"1", "0", "-0.0625", "{0.2،-0.2}", false},  // ±0.25 go to even
      {"1", "0", "-10", "{3.2،-3.2}", true},       // turning point at height −10
      {"1", "16", "0", "{0،-16}", true},           // turning point at x = −8
      {"1", "0", "1", "مجموعة خالية", false},
      {"-2", "1", "-3", "مجموعة خالية", false},
      {"3", "0", "0", "{0}", false},
      {"2", "-6", "0", "{0،3}", false},  // 0 first for a ≠ 1
      {"-4", "2", "0", "{0،0.5}", false},
      {"2", "0.01", "0", "{0،0}", false},  // −0.005 rounds to a negative zero
      {"2", "0", "-2", "{1،-1}", false},   // from √(−c/a)
      {"4", "0", "-0.25", "{0.2،-0.2}", false},
      {"-1", "0", "4", "{-2،2}", false},  // c is not negative: the roots of the formula
      {"2", "4", "2", "{-1،-1}", false},  // equal roots, a ≠ 1: written twice
      {"2", "-6", "4", "{2،1}", false},
      {"0.5", "1", "-4", "{2،-4}", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b + " | " + c.c);
    Typed window(c.a, c.b, c.c);
    EXPECT_TRUE(window.Click(kGraphButton));
    EXPECT_EQ(window.Text(kResultBox), c.set);
    EXPECT_EQ(window.fakes.messages.shown, c.offGrid ? Messages{kSheetTooSmall} : Messages{});
    // 22 000 steps of a thousandth plus the starting point. The count is the same for a curve that
    // leaves the grid, as the warning does not cut the drawing short.
    EXPECT_EQ(window.Points().size(), 22001u);
    // Graphing neither opens the solution window nor writes to it.
    EXPECT_EQ(window.fakes.solution.shown, 0);
    EXPECT_FALSE(window.fakes.solution.written);
  }
}

TEST(QuadraticGraph, TurningPointMayLieOnTheGridsEdge) {
  struct Case {
    const char *a, *b, *c;
    bool offGrid;
  };
  // The edge itself still counts as on the grid: b = −14 puts the turning point at x = 14/2 = 7
  // and brings no message, b = −14.002 puts it at 7.001 and does. For −x² + 14x − 42 the height at
  // x = 7 is −49 + 98 − 42 = 7, so both values lie on the edge at once.
  const Case cases[] = {
      {"1", "-14", "49", false},     // x = 7
      {"1", "14", "49", false},      // x = −7
      {"1", "0", "7", false},        // height 7
      {"1", "0", "-7", false},       // height −7
      {"-1", "14", "-42", false},    // x = 7 at height 7
      {"1", "-14.002", "49", true},  // x = 7.001
      {"1", "14.002", "49", true},   // x = −7.001
      {"1", "0", "7.001", true},    {"1", "0", "-7.001", true}, {"-1", "0", "7.001", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b + " | " + c.c);
    Typed window(c.a, c.b, c.c);
    EXPECT_TRUE(window.Click(kGraphButton));
    EXPECT_EQ(window.fakes.messages.shown, c.offGrid ? Messages{kSheetTooSmall} : Messages{});
    // Only asks that the old result is gone: the warning must not keep the solution set from being
    // written.
    EXPECT_NE(window.Text(kResultBox), "{5}");
  }
}

TEST(QuadraticGraph, PlotsThinDotsFromMinusElevenToElevenInSinglePrecision) {
  Typed window("1", "-5", "6");
  ASSERT_TRUE(window.Click(kGraphButton));
  const auto& ops = window.fakes.sheet.ops;
  // The two extra operations are the clear and the pen width, which come before the first dot.
  ASSERT_EQ(ops.size(), 2 + 22001u);
  EXPECT_EQ(ops[0], SheetOp(op::Clear{}));
  EXPECT_EQ(ops[1], SheetOp(op::PenWidth{1}));
  // x = −11: y = 121 + 55 + 6 = 182, at sheet (28 − 38.5, 14 − 318.5).
  EXPECT_EQ(ops[2], SheetOp(op::Point{-10.5, -304.5}));
  // The running x ends just short of 11; single precision rounds its place to 11's.
  EXPECT_EQ(ops.back(), SheetOp(op::Point{66.5, -112}));
  // A thousandth apart: one step is 0.0035 cells across.
  const auto points = window.Points();
  EXPECT_NEAR(points[1].sx - points[0].sx, 0.0035, 1e-5);
  // After 11 000 additions the running x is only close to 0, but the remainder is far smaller than
  // the spacing of single-precision numbers near 28, so the stored place is exact.
  EXPECT_EQ(points[11000].sx, 28) << "x = 0 lands on the axis";
  EXPECT_EQ(window.fakes.host.log, std::vector<std::string>{"\"list\" on"});
}

TEST(QuadraticGraph, LinearEquationIsWipedAndEndsInTheErrorBranch) {
  Typed window("0", "2", "1");
  EXPECT_FALSE(window.Click(kGraphButton));
  // Two messages in this order: the one about a = 0 is shown first, then the NumberError thrown
  // after it leads to the general one.
  EXPECT_EQ(window.fakes.messages.shown, (Messages{kNotQuadratic, kCheck}));
  EXPECT_EQ(window.Text(kResultBox), "{5}");
  const auto& ops = window.fakes.sheet.ops;
  // The clear at the start, the pen width, all the dots of the line and the clear that wipes them.
  ASSERT_EQ(ops.size(), 3 + 22001u);
  EXPECT_EQ(ops.front(), SheetOp(op::Clear{}));
  EXPECT_EQ(ops.back(), SheetOp(op::Clear{})) << "the straight line is wiped";
  // The command is switched on before the coefficients are read, and a failed click does not
  // switch it off again.
  EXPECT_EQ(window.fakes.host.log, std::vector<std::string>{"\"list\" on"});
}

TEST(QuadraticGraph, ChecksStopBeforeOrAfterTheSheetIsCleared) {
  struct Case {
    const char *a, *b, *c;
    Messages messages;
    bool cleared;
  };
  // A box holding a space is caught by the blank check, before the host or the sheet is touched.
  // An empty text, a letter or 1e400 passes that check and fails when the coefficients are read,
  // which is after the clear.
  const Case cases[] = {
      {" ", "1", "2", {kEnter, kCheck}, false},
      {"1", " ", "2", {kEnter, kCheck}, false},
      {"1", "1", " ", {kEnter, kCheck}, false},
      {"", "1", "2", {kCheck}, true},  // an empty box, as a clear leaves it
      {"1", "x", "2", {kCheck}, true},
      {"1", "2", "1e400", {kCheck}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b + " | " + c.c);
    Typed window(c.a, c.b, c.c);
    EXPECT_FALSE(window.Click(kGraphButton));
    EXPECT_EQ(window.fakes.messages.shown, c.messages);
    EXPECT_EQ(window.Text(kResultBox), "{5}");
    // The clear stands alone, without a pen width: reading fails before PlotParabola begins.
    EXPECT_EQ(window.fakes.sheet.ops,
              c.cleared ? std::vector<SheetOp>{op::Clear{}} : std::vector<SheetOp>{});
    EXPECT_EQ(window.fakes.host.log,
              c.cleared ? std::vector<std::string>{"\"list\" on"} : std::vector<std::string>{});
  }
}

TEST(QuadraticGraph, OverflowKeepsTheDotsDrawnSoFar) {
  struct Case {
    const char *a, *b, *c;
    // A range and not a count, since the dot at which the drawing stops hangs on rounding. In the
    // first case y passes about 1.94e38 near x = 9.4, and 1.75 sheet units for each unit of y
    // carry it beyond single precision; that is some 20 400 dots from −11.
    size_t fewestPoints, mostPoints;
  };
  const Case cases[] = {
      // Small left of 0, beyond single precision past x ≈ 9.4.
      {"1e36", "1.1e37", "0", 20000, 21000},
      {"1e307", "0", "0", 0, 0},  // y itself overflows at once
      {"1", "0", "-1e39", 0, 0},  // beyond single precision everywhere
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b + " | " + c.c);
    Typed window(c.a, c.b, c.c);
    EXPECT_FALSE(window.Click(kGraphButton));
    EXPECT_EQ(window.fakes.messages.shown, Messages{kCheck});
    EXPECT_EQ(window.Text(kResultBox), "{5}");
    const auto points = window.Points();
    EXPECT_GE(points.size(), c.fewestPoints);
    EXPECT_LE(points.size(), c.mostPoints);
    // The dot that left the range must not have been recorded as an infinity before the error was
    // thrown.
    for (const auto& point : points) ASSERT_TRUE(std::isfinite(point.sy));
    // Nothing follows the last dot, so the error branch has not wiped the sheet. Without any dot
    // the pen width is the last operation.
    EXPECT_EQ(window.fakes.sheet.ops.back(),
              points.empty() ? SheetOp(op::PenWidth{1}) : SheetOp(points.back()));
  }
}

TEST(QuadraticGraph, GraphAndSolveShareTheResultBoxOnlyForTheEmptySet) {
  Typed window("1", "-5", "6");
  ASSERT_TRUE(window.Click(kGraphButton));
  ASSERT_TRUE(window.Click(kSolveButton));
  // With two real roots, solving writes to the solution window alone, so the set from the graph is
  // still there.
  EXPECT_EQ(window.Text(kResultBox), "{3،2}");
  // x² − 5x + 7 has the discriminant 25 − 28 = −3, and now solving does replace the graph's set.
  window.Type(kCoefficientC, "7");
  ASSERT_TRUE(window.Click(kSolveButton));
  EXPECT_EQ(window.Text(kResultBox), "مجموعة خالية");
}

}  // namespace
}  // namespace zanbar::sections::quadratic
