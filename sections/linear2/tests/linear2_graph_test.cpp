// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "graph/core/sheet_ops.h"
#include "sections/common/tests/section_window.h"
#include "sections/linear2/core/linear2_design.h"
#include "sections/linear2/core/linear2_form.h"

namespace zanbar::sections::linear2 {
namespace {

namespace op = graph::sheet_op;
using graph::SheetOp;
using Window = testing::SectionWindow<Linear2Form>;

// Checks the graph and projections buttons by typing into a window with fake ports, pressing, and
// comparing the recorded sheet operations, messages and button states. A graph press wipes the
// sheet and draws the line; a projections press adds two dashed segments from the axes to the
// point at the assumed x. The two are linked through the projections button's enabled state, which
// the last tests follow over several presses. In the expected values, x lies at 28 + 3.5x across
// and y at 14 - 1.75y down, so -8 … 8 spans 0 … 56 and 0 … 28.
constexpr const char* kMissing = "عفوا ..يجب ادخال جميع البيانات";
constexpr const char* kCheck = "يجب التأكد من ادخال البيانات بصورة سليمة";
constexpr const char* kNoEquation = "لا يمكن تكوين معادلة";
constexpr const char* kTooSmall = "لا يمكن التمثيل البيانى لصغر مساحة الورقة البيانية";
constexpr const char* kXConstant = "فى هذه المعادلة قيمة س تكون ثابتة و   قيمة ص اي عدد حقيقي  ";
constexpr const char* kNumbers = "يجب ادخال ارقام";
constexpr const char* kCutOff = "عفوا...لا يمكن ظهور المساقط كاملة لصغر مساحة الشكل البيانى";

constexpr graph::Rgb kLightCyan{0, 255, 255};

struct Boxes {
  // The assumed x starts as the blank mark, so graph cases that leave it out also show that a
  // graph press does not need it.
  std::string a, b, c, x = " ";
};

// The brackets make a blank-marked box, [ ], distinguishable from an emptied one, [], in a failure
// trace.
std::string Name(const Boxes& boxes) {
  return "[" + boxes.a + "] [" + boxes.b + "] [" + boxes.c + "] [" + boxes.x + "]";
}

// Each box is overwritten, so nothing typed for an earlier step survives into the next one.
void TypeAll(Window& window, const Boxes& boxes) {
  window.Type(kCoefficientA, boxes.a);
  window.Type(kCoefficientB, boxes.b);
  window.Type(kCoefficientC, boxes.c);
  window.Type(kAssumedXBox, boxes.x);
  window.ForgetChanges();
}

// Lines compared to a millionth of a cell: the ends come from divisions.
bool Near(const SheetOp& actual, const SheetOp& expected) {
  const auto* a = std::get_if<op::Line>(&actual);
  const auto* e = std::get_if<op::Line>(&expected);
  // An operation that is not a line has no coordinates to compare loosely, so it must match
  // exactly; a line paired with another kind of operation is unequal here.
  if (!a || !e) return actual == expected;
  constexpr double kTolerance = 1e-6;
  return std::abs(a->sx1 - e->sx1) < kTolerance && std::abs(a->sy1 - e->sy1) < kTolerance &&
         std::abs(a->sx2 - e->sx2) < kTolerance && std::abs(a->sy2 - e->sy2) < kTolerance &&
         a->colour == e->colour;
}

void ExpectOps(const std::vector<SheetOp>& actual, const std::vector<SheetOp>& expected) {
  // ASSERT leaves this helper when the sizes differ, so the loop cannot index past the end of the
  // shorter list. The calling test still goes on.
  ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
  for (size_t i = 0; i < actual.size(); ++i)
    EXPECT_TRUE(Near(actual[i], expected[i]))
        << "op " << i << ": " << ::testing::PrintToString(actual[i]) << " expected "
        << ::testing::PrintToString(expected[i]);
}

// The line passed in names no colour, and Near compares colours too, so a line drawn with an
// explicit colour would fail.
std::vector<SheetOp> WipeThen(op::Line line) { return {op::Clear{}, op::PenWidth{2}, line}; }

// Every line is expected on the sheet even when the too-small message is shown as well. The limits
// differ by kind: a horizontal or vertical line is accepted at 7 and reported at 7.5, while x + y
// = 8, which crosses both axes at 8, is still accepted.
TEST(Linear2Graph, DrawsTheLineAcrossTheSheetWithItsMessagesAndBounds) {
  struct Case {
    Boxes boxes;
    std::vector<SheetOp> ops;
    std::vector<std::string> messages;
    bool projections;      // the projections button afterwards
    std::string assumedX;  // the assumed-x box afterwards
  };
  // For 2x + 3y = 6, x = 8 gives y = -10/3, placed at 14 + 1.75 · 10/3, and x = -8 gives y = 22/3,
  // placed at 14 - 1.75 · 22/3. The line runs from the right edge, 56, to the left edge, 0.
  const Case cases[] = {
      // y = -3.333… at x = 8 and 7.333… at x = -8.
      {{"2", "3", "6", "1"},
       WipeThen({56, 14 + 1.75 * 10 / 3, 0, 14 - 1.75 * 22 / 3}),
       {},
       true,
       "1"},
      // Horizontal: y = 2.5, from right to left.
      {{"0", "2", "5"}, WipeThen({56, 9.625, 0, 9.625}), {}, true, " "},
      {{"-0", "4", "28"}, WipeThen({56, 1.75, 0, 1.75}), {}, true, " "},  // y = 7: on the bound
      {{"0", "2", "20"}, WipeThen({56, -3.5, 0, -3.5}), {kTooSmall}, true, " "},
      {{"0", "-1", "7.5"}, WipeThen({56, 27.125, 0, 27.125}), {kTooSmall}, true, " "},
      // Vertical: the box takes x to one decimal, the line keeps it whole.
      {{"2", "0", "5", "9"}, WipeThen({36.75, 0, 36.75, 28}), {kXConstant}, false, "2.5"},
      {{"2", "0", "14"}, WipeThen({52.5, 0, 52.5, 28}), {kXConstant}, false, "7"},
      {{"2", "0", "15"}, WipeThen({54.25, 0, 54.25, 28}), {kXConstant, kTooSmall}, false, "7.5"},
      {{"-2", "0", "15"}, WipeThen({1.75, 0, 1.75, 28}), {kXConstant, kTooSmall}, false, "-7.5"},
      {{"3", "0", "1"},
       WipeThen({28 + 3.5 * static_cast<double>(1.0f / 3), 0,
                 28 + 3.5 * static_cast<double>(1.0f / 3), 28}),
       {kXConstant},
       false,
       "0.3"},
      // 0.125 rounds to the even 0.1.
      {{"4", "0", "0.5"}, WipeThen({28.4375, 0, 28.4375, 28}), {kXConstant}, false, "0.1"},
      // General lines: told too small only when both crossings leave -8 … 8.
      {{"1", "1", "9.5"}, WipeThen({56, 11.375, 0, -16.625}), {kTooSmall}, true, " "},
      {{"1", "-1", "9.5"}, WipeThen({56, 16.625, 0, 44.625}), {kTooSmall}, true, " "},
      {{"2", "-1", "20"}, WipeThen({56, 21, 0, 77}), {kTooSmall}, true, " "},
      {{"1", "1", "8"}, WipeThen({56, 14, 0, -14}), {}, true, " "},
      {{"2", "1", "9"}, WipeThen({56, 26.25, 0, -29.75}), {}, true, " "},   // y crosses at 9 only
      {{"1", "2", "9"}, WipeThen({56, 13.125, 0, -0.875}), {}, true, " "},  // x crosses at 9 only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.boxes));
    Window window;
    // Loading leaves the projections button disabled, so finding it enabled after the press shows
    // that the press did it.
    window.form.Load(window.model, window.fakes.ports);
    TypeAll(window, c.boxes);
    EXPECT_TRUE(window.Click(kGraphButton));
    ExpectOps(window.fakes.sheet.ops, c.ops);
    EXPECT_EQ(window.fakes.messages.shown, c.messages);
    EXPECT_EQ(window.model.Enabled(kProjectionsButton), c.projections);
    // Just the vertical cases change this box: 2x = 5 replaces the typed 9 with 2.5.
    EXPECT_EQ(window.Text(kAssumedXBox), c.assumedX);
    EXPECT_TRUE(window.model.Visible(kPreviewBox));
    EXPECT_FALSE(window.fakes.solution.written);
  }
}

// Three stopping points are told apart by what is left behind: before the wipe the sheet has no
// operations, after it there are the wipe and the pen width but no line, and with a = b = 0 the
// preview is hidden as well.
TEST(Linear2Graph, StopsOnChecksAndConversionsLeavingWhatWasDone) {
  const std::vector<SheetOp> wiped = {op::Clear{}, op::PenWidth{2}};
  struct Case {
    Boxes boxes;
    std::vector<std::string> messages;
    std::vector<SheetOp> ops;
    bool previewShown;
    bool projections = false;  // the general case offers them before it computes
  };
  // The order of checks shows in mixed input: with a = x and a blank c the missing-data message
  // wins over the conversion message, and with a = b = 0 an unreadable c goes unnoticed.
  const Case cases[] = {
      {{" ", "1", "2"}, {kMissing}, {}, true},
      {{"1", " ", "2"}, {kMissing}, {}, true},
      {{"x", "1", " "}, {kMissing}, {}, true},  // the blank mark is checked before converting
      // Emptied by the clear button: not blank-marked, so a conversion failure.
      {{"", "", ""}, {kCheck}, {}, true},
      {{"two", "1", "2"}, {kCheck}, {}, true},
      {{"1", "2,5", "2"}, {kCheck}, {}, true},
      {{"0", "0", "5"}, {kNoEquation}, {}, false},
      {{"-0", "0.0", "junk"}, {kNoEquation}, {}, false},  // c is not read
      // A bad constant is found after the sheet was wiped.
      {{"1", "2", "junk"}, {kCheck}, wiped, true},
      {{"0", "1e-300", "1e300"}, {kCheck}, wiped, true},        // y overflows
      {{"1e300", "1e-300", "1"}, {kCheck}, wiped, true, true},  // the slope overflows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.boxes));
    Window window;
    window.form.Load(window.model, window.fakes.ports);
    TypeAll(window, c.boxes);
    EXPECT_FALSE(window.Click(kGraphButton));
    EXPECT_EQ(window.fakes.messages.shown, c.messages);
    // Exact comparison is enough here, since no failing case gets as far as a line with computed
    // ends.
    EXPECT_EQ(window.fakes.sheet.ops, c.ops);
    EXPECT_EQ(window.model.Visible(kPreviewBox), c.previewShown);
    EXPECT_EQ(window.model.Enabled(kProjectionsButton), c.projections);
    EXPECT_EQ(window.Text(kAssumedXBox), " ");
  }
}

// c / a is 1e300 / 1e-300, which is out of range. The constant-x message has already been shown
// and the sheet wiped by then, but the assumed-x box has not been rewritten, so it keeps its 4.
TEST(Linear2Graph, AVerticalLineBeyondSinglePrecisionStopsAfterItsMessage) {
  Window window;
  TypeAll(window, {"1e-300", "0", "1e300", "4"});
  EXPECT_FALSE(window.Click(kGraphButton));
  EXPECT_EQ(window.fakes.messages.shown, (std::vector<std::string>{kXConstant, kCheck}));
  EXPECT_EQ(window.fakes.sheet.ops, (std::vector<SheetOp>{op::Clear{}, op::PenWidth{2}}));
  EXPECT_EQ(window.Text(kAssumedXBox), "4");
  EXPECT_FALSE(window.model.Enabled(kProjectionsButton));
}

// Takes sheet coordinates, not equation values. The first segment runs vertically from the x axis,
// at height 14, to the point; the second runs horizontally from the y axis, at 28. Width and style
// come first because they apply to both.
std::vector<SheetOp> Projections(double sx, double sy) {
  return {op::PenWidth{1}, op::Style{graph::LineStyle::Dash}, op::Line{sx, 14, sx, sy, kLightCyan},
          op::Line{28, sy, sx, sy, kLightCyan}};
}

// A successful press also disables its own button, so the same projections are not offered again
// until another graph press.
TEST(Linear2Projections, DashedLightCyanSegmentsToBothAxes) {
  struct Case {
    Boxes boxes;
    std::vector<SheetOp> ops;
    std::vector<std::string> messages;
  };
  // The cut-off message goes by x in these cases: x = -8 with y = 10 puts the point above the
  // sheet at -3.5 and stays silent, while x = 9 with y = 6.5 is reported although its height,
  // 2.625, fits.
  const Case cases[] = {
      // y = -1.5 at x = 1.
      {{"2", "-2", "5", "1"}, Projections(31.5, 16.625), {}},
      {{"0", "2", "5", "-3"}, Projections(17.5, 9.625), {}},
      {{"1", "1", "2", "-8"}, Projections(0, -3.5), {}},  // x = -8 is still on the sheet
      {{"1", "1", "2", " 8 "}, Projections(56, 24.5), {}},
      // Drawn, partly off the sheet, then told.
      {{"2", "-2", "5", "9"}, Projections(59.5, 2.625), {kCutOff}},
      {{"1", "1", "0", "-8.5"}, Projections(-1.75, -0.875), {kCutOff}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.boxes));
    Window window;
    TypeAll(window, c.boxes);
    EXPECT_TRUE(window.Click(kProjectionsButton));
    ExpectOps(window.fakes.sheet.ops, c.ops);
    EXPECT_EQ(window.fakes.messages.shown, c.messages);
    EXPECT_FALSE(window.model.Enabled(kProjectionsButton));
  }
}

// Each failure leaves the sheet untouched, so the point must be worked out before the pen is set.
// With a = b = 0 two messages appear in turn and the preview is hidden.
TEST(Linear2Projections, DrawNothingWhenTheBoxesGiveNoPoint) {
  struct Case {
    Boxes boxes;
    std::vector<std::string> messages;
    bool previewShown;
  };
  const Case cases[] = {
      {{"2", "3", "6", " "}, {kNumbers}, true},  // the assumed x still blank-marked
      {{"2", "3", "6", ""}, {kNumbers}, true},
      {{"2", "3", " ", "1"}, {kNumbers}, true},
      {{"x", "3", "6", "1"}, {kNumbers}, true},
      {{"2", "0", "6", "1"}, {kNumbers}, true},  // no y for a vertical line
      {{"2", "0", "junk", "1"}, {kNumbers}, true},
      {{"0", "0", "6", "1"}, {kNoEquation, kNumbers}, false},
      {{"1e300", "1e-300", "0", "1"}, {kNumbers}, true},  // y overflows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.boxes));
    Window window;
    window.form.Load(window.model, window.fakes.ports);
    TypeAll(window, c.boxes);
    // Loading has disabled the button; enabling it by hand makes the last expectation prove that a
    // failed press disables it too.
    window.model.SetEnabled(kProjectionsButton, true);
    EXPECT_FALSE(window.Click(kProjectionsButton));
    EXPECT_EQ(window.fakes.messages.shown, c.messages);
    EXPECT_TRUE(window.fakes.sheet.ops.empty());
    EXPECT_EQ(window.model.Visible(kPreviewBox), c.previewShown);
    EXPECT_FALSE(window.model.Enabled(kProjectionsButton));
  }
}

// Calls the drawing function directly to vary what the button keeps fixed: 12 is expected to come
// out as red and the style to reach the sheet unchanged, with the same geometry as the light cyan
// case.
TEST(Linear2Projections, OtherPaletteColoursAndStylesPassThrough) {
  Window window;
  TypeAll(window, {"2", "-2", "5", "1"});
  EXPECT_TRUE(DrawProjectionLines(window.model, window.fakes.ports, 12, graph::LineStyle::Dot));
  const std::vector<SheetOp> expected = {op::PenWidth{1}, op::Style{graph::LineStyle::Dot},
                                         op::Line{31.5, 14, 31.5, 16.625, graph::Rgb{255, 0, 0}},
                                         op::Line{28, 16.625, 31.5, 16.625, graph::Rgb{255, 0, 0}}};
  EXPECT_EQ(window.fakes.sheet.ops, expected);
}

// The pupil's road: the button follows the graphical solutions and each of its own presses;
// the projections use the boxes as they stand, and the next line is drawn over the dashed
// pen at width 2, which draws solid.
TEST(Linear2Projections, TheButtonFollowsEveryPressInTurn) {
  // The completed field is what the press returns, and enabledAfter is the state of the
  // projections button once it is over, whichever button was pressed.
  struct Step {
    const char* name;
    Boxes boxes;
    std::string_view button;
    bool completed;
    bool enabledAfter;
  };
  // The steps depend on their order. The three failed graph presses expect the button enabled
  // because the far-away line before them enabled it: a press stopped by these checks leaves the
  // state as it was. A failed projections press, by contrast, disables it.
  const Step steps[] = {
      {"general line", {"2", "3", "6", "1"}, kGraphButton, true, true},
      {"projections", {"2", "3", "6", "1"}, kProjectionsButton, true, false},
      {"horizontal line", {"0", "2", "5", "1"}, kGraphButton, true, true},
      {"projections, x blank", {"0", "2", "5", " "}, kProjectionsButton, false, false},
      {"general line again", {"1", "1", "2", "1"}, kGraphButton, true, true},
      {"vertical line", {"2", "0", "5", "1"}, kGraphButton, true, false},
      {"general line, far away", {"1", "1", "20", "1"}, kGraphButton, true, true},
      {"blank coefficient", {" ", "1", "2", "1"}, kGraphButton, false, true},
      {"no equation", {"0", "0", "2", "1"}, kGraphButton, false, true},
      {"bad constant", {"1", "1", "c", "1"}, kGraphButton, false, true},
      {"projections of new boxes", {"2", "-2", "5", "1"}, kProjectionsButton, true, false},
      {"clear", {"2", "-2", "5", "1"}, kClearButton, true, false},
  };
  // One window serves the whole sequence, and it is loaded just once, so each step starts from the
  // state the previous one left.
  Window window;
  window.form.Load(window.model, window.fakes.ports);
  EXPECT_FALSE(window.model.Enabled(kProjectionsButton));
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    TypeAll(window, step.boxes);
    window.fakes.sheet.ops.clear();
    EXPECT_EQ(window.Click(step.button), step.completed);
    EXPECT_EQ(window.model.Enabled(kProjectionsButton), step.enabledAfter);
    // The last line drawn was for x + y = 20, yet the point expected is that of 2x - 2y = 5 at x =
    // 1, which shows that the boxes count and not the drawn line.
    if (step.name == std::string_view("projections of new boxes"))
      ExpectOps(window.fakes.sheet.ops, Projections(31.5, 16.625));
  }
}

// The projections leave the pen dashed and at width 1. Exactly three operations are expected from
// the next graph press, so there is no room for one that sets the style back.
TEST(Linear2Projections, TheNextLineResetsOnlyTheWidth) {
  Window window;
  TypeAll(window, {"2", "-2", "5", "1"});
  window.Click(kGraphButton);
  window.Click(kProjectionsButton);
  // Dropping the operations of the first two presses leaves the second graph press alone to be
  // examined.
  window.fakes.sheet.ops.clear();
  window.Click(kGraphButton);
  ASSERT_EQ(window.fakes.sheet.ops.size(), 3u);
  EXPECT_EQ(window.fakes.sheet.ops[0], SheetOp(op::Clear{}));
  EXPECT_EQ(window.fakes.sheet.ops[1], SheetOp(op::PenWidth{2}));
  EXPECT_EQ(std::get<op::Line>(window.fakes.sheet.ops[2]).colour, std::nullopt);
}

}  // namespace
}  // namespace zanbar::sections::linear2
