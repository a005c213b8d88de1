// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_graph.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "graph/core/sheet_ops.h"
#include "sections/common/tests/section_window.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_form.h"

namespace zanbar::sections::system {
namespace {

namespace op = graph::sheet_op;
using graph::SheetOp;
using Window = testing::SectionWindow<SystemForm>;
using Texts = std::array<std::string, 6>;

constexpr const char* kFirstCannot = "لا يمكن تكوين المعادلة الاولى";
constexpr const char* kSecondCannot = "لا يمكن تكوين المعادلة الثانية";
constexpr const char* kCheck = "يجب التأكد من ادخال البيانات بصورة سليمة";
// This differs from kFirstVertical only by the space before the dots. The tests compare whole
// strings, so that space tells which of the two messages was shown, and merging the constants
// would break a case.
constexpr const char* kFirstHorizontal =
    "عفوا ...لا يمكن التمثيل البيانى للمعادلة الاولى لصغر مساحة الورقة البيانية";
constexpr const char* kFirstVertical =
    "عفوا...لا يمكن التمثيل البيانى للمعادلة الاولى لصغر مساحة الورقة البيانية";
constexpr const char* kFirstOblique =
    "لا يمكن التمثيل البيانى للمعادلة الاولى لصغر مساحة الورقة البيانية";
constexpr const char* kSecondUpright = "لا يمكن التمثيل البيانى لصغر مساحة الورقة البيانية";
constexpr const char* kSecondOblique =
    "لا يمكن التمثيل البيانى للمعادلة الثانية لصغر مساحة الورقة البيانية";
constexpr const char* kPointOff =
    "عفوا... لا يمكن ظهور نقطة التقاطع على الرسم نظرا لصغر مساحة الشبكة البيانية";
constexpr const char* kNoEquation = "لا يمكن تكوين معادلة";
constexpr const char* kNoVariables = "لا يمكن التمثيل البيانى لعدم وجود متغيرات";
constexpr const char* kEnterNumbers = "يجب ادخال ارقام";
constexpr const char* kEveryPoint = "كل نقطة على الخط المستقيم تكون حل للمعادلتين";
constexpr const char* kNoSolution = "لا يوجد حل للمعادلتين";
constexpr const char* kProjectionsCut =
    "عفوا... لن تظهر المساقط بصورة كاملة نظرا لان نقطة التقاطع خارج الورقة البيانية";

constexpr entry::Rgb kLightCyan{0, 255, 255};

// The brackets keep empty and blank boxes visible in a failure's trace: the texts "1", "" and " "
// become [1][][ ].
std::string Name(const Texts& t) {
  std::string name;
  for (const auto& text : t) name += "[" + text + "]";
  return name;
}

// An opened window with the six boxes typed; what the typing did is forgotten.
void Open(Window& window, const Texts& texts) {
  window.form.Load(window.model, window.fakes.ports);
  // The boxes run a1, b1, c1, a2, b2, c2 for equations a·x + b·y = c, so {1, 1, 4, 1, -1, 2}
  // stands for x + y = 4 and x − y = 2.
  for (size_t i = 0; i < texts.size(); ++i) window.Type(kCoefficientBoxes[i], texts[i]);
  // Dropping the log and the recorded changes here lets a test expect an exact log, such as a
  // single entry, from the button press alone.
  window.fakes.host.log.clear();
  window.ForgetChanges();
}

// The sheet's operations from the given one on.
std::vector<SheetOp> OpsFrom(const Window& window, size_t first) {
  const auto& ops = window.fakes.sheet.ops;
  // The clamp turns a start beyond the end into an empty list instead of an invalid range. The
  // result is a copy, so it outlives the window it was taken from.
  return {ops.begin() + static_cast<long>(std::min(first, ops.size())), ops.end()};
}

// Expected ends follow from a 56 by 28 sheet with its origin at (28, 14), where (x, y) lies at sx
// = 28 + 3.5x and sy = 14 − 1.75y. For x + y = 4, x = 8 gives y = −4 and so (56, 21), while x = −8
// gives y = 12 and so (0, −7), which is beyond the sheet's top.
TEST(SystemGraph, DrawsBothLinesAndWritesTheOutcome) {
  struct Case {
    Texts boxes;
    // The order of the ends matters, because they are compared one by one: the right edge comes
    // before the left, and for an upright line sy = 0 comes before sy = 28.
    op::Line first, second;
    std::string solutionSet;
    // Listed in the order shown: a message about the first line, then the second, then the
    // intersection point.
    std::vector<std::string> messages;
  };
  // A message does not stop the drawing. Each case expects both lines and a solution set,
  // including those whose lines are parallel, coincident or too far out for the sheet.
  const Case cases[] = {
      {{"1", "1", "4", "1", "-1", "2"}, {56, 21, 0, -7}, {56, 3.5, 0, 31.5}, "{(3،  1)}", {}},
      {{"0", "2", "6", "3", "0", "6"}, {56, 8.75, 0, 8.75}, {35, 0, 35, 28}, "{(2،  3)}", {}},
      // The upright bounds are inclusive at 7.
      {{"0", "1", "7", "1", "0", "0"}, {56, 1.75, 0, 1.75}, {28, 0, 28, 28}, "{(0،  7)}", {}},
      {{"0", "1", "7.5", "1", "0", "0"},
       {56, 0.875, 0, 0.875},
       {28, 0, 28, 28},
       "{(0،  7.5)}",
       {kFirstHorizontal, kPointOff}},
      {{"-2", "0", "15", "0", "1", "-7.5"},
       {1.75, 0, 1.75, 28},
       {56, 27.125, 0, 27.125},
       "{(-7.5،  -7.5)}",
       {kFirstVertical, kSecondUpright, kPointOff}},
      // Both intercepts 10: the message, though the line crosses the sheet's corner.
      {{"1", "1", "10", "1", "2", "10"},
       {56, 10.5, 0, -17.5},
       {56, 12.25, 0, -1.75},
       "{(10،  0)}",
       {kFirstOblique, kPointOff}},
      {{"1", "-1", "0", "1", "1", "10"},
       {56, 0, 0, 28},
       {56, 10.5, 0, -17.5},
       "{(5،  5)}",
       {kSecondOblique}},
      {{"1", "1", "20", "1", "-1", "0"},
       {56, -7, 0, -35},
       {56, 0, 0, 28},
       "{(10،  10)}",
       {kFirstOblique, kPointOff}},
      {{"0", "1", "0", "1", "0", "-10"},
       {56, 14, 0, 14},
       {-7, 0, -7, 28},
       "{(-10،  0)}",
       {kSecondUpright, kPointOff}},
      // One decimal, halves to even; a rounded −0.04 is written 0.
      {{"3", "0", "1", "0", "1", "2"},
       {29.1666666666667, 0, 29.1666666666667, 28},
       {56, 10.5, 0, 10.5},
       "{(0.3،  2)}",
       {}},
      {{"4", "0", "1", "0", "1", "2"},
       {28.875, 0, 28.875, 28},
       {56, 10.5, 0, 10.5},
       "{(0.2،  2)}",
       {}},
      {{"25", "0", "-1", "0", "1", "1"},
       {27.86, 0, 27.86, 28},
       {56, 12.25, 0, 12.25},
       "{(0،  1)}",
       {}},
      {{"2", "4", "6", "1", "2", "3"},
       {56, 18.375, 0, 4.375},
       {56, 18.375, 0, 4.375},
       "الخطان منطبقان",
       {}},
      {{"2", "4", "6", "1", "2", "5"},
       {56, 18.375, 0, 4.375},
       {56, 16.625, 0, 2.625},
       "الخطان متوازيان",
       {}},
      {{"0.1", "0.3", "1", "0.3", "0.9", "3"},
       {56, 12.8333333333333, 0, 3.5},
       {56, 12.8333333333333, 0, 3.5},
       "الخطان منطبقان",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.boxes));
    Window window;
    Open(window, c.boxes);
    EXPECT_TRUE(window.Click(kGraphButton));
    const auto& ops = window.fakes.sheet.ops;
    // This has to be an ASSERT, since the lines below index four operations and a shorter list
    // would be read out of bounds.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(OpsFrom(window, 0)[0], SheetOp(op::Clear{}));
    EXPECT_EQ(OpsFrom(window, 0)[1], SheetOp(op::PenWidth{2}));
    for (size_t i : {2u, 3u}) {
      // std::get throws if the operation is not a line, so a wrong kind of operation fails the
      // test here rather than being compared.
      const auto& line = std::get<op::Line>(ops[i]);
      const auto& expected = i == 2 ? c.first : c.second;
      // The tolerance is needed because some expected ends are shortened decimals: x = 1/3 lies at
      // 28 + 3.5/3, written as 29.1666666666667.
      EXPECT_NEAR(line.sx1, expected.sx1, 1e-9);
      EXPECT_NEAR(line.sy1, expected.sy1, 1e-9);
      EXPECT_NEAR(line.sx2, expected.sx2, 1e-9);
      EXPECT_NEAR(line.sy2, expected.sy2, 1e-9);
      EXPECT_FALSE(line.colour.has_value());  // the pen colour
    }
    EXPECT_EQ(window.Text(kSolutionSetBox), c.solutionSet);
    EXPECT_EQ(window.fakes.messages.shown, c.messages);
    EXPECT_EQ(window.fakes.host.log, (std::vector<std::string>{"\"list\" on"}));
    // The projections become available even when the lines have no single meeting point; that is
    // only found out when their button is pressed.
    EXPECT_TRUE(window.model.Enabled(kProjectionsButton));
  }
}

// The cases separate two stages. The x and y coefficients are examined before anything is touched,
// while an unusable constant term is found only after the sheet has been cleared, so such a
// failure leaves a started but empty sheet.
TEST(SystemGraph, ChecksAndTheErrorBranch) {
  struct Case {
    Texts boxes;
    std::vector<std::string> messages;
    bool started;  // passed the checks: "list" and the projections enabled, the sheet cleared
  };
  // An empty first equation gives one message and stops, whatever the later boxes hold. An empty
  // second equation gives its own message followed by the general one. In the overflow case with
  // 1e30, a1·b2 = 1e60 lies far above the largest float, about 3.4e38.
  const Case cases[] = {
      {{"0", "0", "1", "1", "1", "1"}, {kFirstCannot}, false},
      {{"0", "-0.0", "x", "x", "x", "x"}, {kFirstCannot}, false},
      // Numeric zeros, however typed.
      {{"1", "1", "1", "0.0", "-0", "x"}, {kSecondCannot, kCheck}, false},
      {{" ", "1", "1", "1", "1", "1"}, {kCheck}, false},
      {{"1", "1", "1", "1", "1x", "1"}, {kCheck}, false},
      {{"1", "1", "", "1", "1", "1"}, {kCheck}, true},
      {{"1", "1", "1", "1", "2", " "}, {kCheck}, true},
      // Beyond single precision the intersection cannot be kept.
      {{"1e30", "1", "1", "1", "1e30", "1"}, {kCheck}, true},
      {{"0", "1e-300", "1e300", "1", "1", "1"}, {kCheck}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.boxes));
    Window window;
    Open(window, c.boxes);
    EXPECT_FALSE(window.Click(kGraphButton));
    EXPECT_EQ(window.fakes.messages.shown, c.messages);
    EXPECT_EQ(window.model.Enabled(kProjectionsButton), c.started);
    EXPECT_EQ(window.fakes.host.log,
              c.started ? std::vector<std::string>{"\"list\" on"} : std::vector<std::string>{});
    // A run that fails after starting has set the pen but drawn neither line, so both equations
    // must be usable before the first one is drawn.
    const std::vector<SheetOp> started = {op::Clear{}, op::PenWidth{2}};
    EXPECT_EQ(window.fakes.sheet.ops, c.started ? started : std::vector<SheetOp>{});
    EXPECT_EQ(window.Text(kSolutionSetBox), entry::BlankMark);
  }
}

TEST(SystemGraph, KeepsTheCoefficientsReadAndTheIntersection) {
  Window window;
  Open(window, {"1", "1", "4", "1", "-1", "2"});
  auto& state = window.form.State();
  // None of the boxes holds 99, so a coefficient that the click failed to store would show up in
  // the comparison below.
  state.a1 = state.b1 = state.c1 = state.a2 = state.b2 = state.c2 = 99;
  ASSERT_TRUE(window.Click(kGraphButton));
  EXPECT_EQ((std::vector<double>{state.a1, state.b1, state.c1, state.a2, state.b2, state.c2}),
            (std::vector<double>{1, 1, 4, 1, -1, 2}));
  // The point is kept as fractions, x = −6/−2 = 3 and y = 2/2 = 1. The test fixes the sign of each
  // part, so negating both parts of a fraction would fail here although the quotient stays the
  // same.
  EXPECT_EQ((std::vector<float>{state.xNumerator, state.xDenominator, state.yNumerator,
                                state.yDenominator}),
            (std::vector<float>{-6, -2, 2, 2}));

  // A failing box: those before it are stored, the intersection stays.
  window.Type(kCoefficientC2, "2x");
  state.c2 = 99;
  EXPECT_FALSE(window.Click(kGraphButton));
  // The text is converted before the store, so a box that cannot be read leaves the old
  // coefficient in place.
  EXPECT_EQ(state.c2, 99);
  EXPECT_EQ(state.xNumerator, -6);
}

// A graphical solution, then the projections button as the pupil presses it.
struct Projected {
  bool completed;
  std::vector<std::string> messages;
  std::vector<SheetOp> ops;  // what the projections drew
  bool enabledAfter;
};

// The edits are typed between the two presses. The boxes may therefore describe a different system
// from the one whose intersection the form has kept, which is the situation the later checks need.
Projected GraphThenProject(const Texts& graphed,
                           const std::vector<std::pair<int, std::string>>& edits) {
  Window window;
  Open(window, graphed);
  window.Click(kGraphButton);
  for (const auto& [box, text] : edits)
    window.Type(kCoefficientBoxes[static_cast<size_t>(box)], text);
  // Graphing can show messages of its own, for instance when the lines meet at (10, 10), so they
  // are removed to leave only those of the projections.
  window.fakes.messages.shown.clear();
  // The sheet still holds the graph's operations; this count marks where those of the projections
  // begin.
  const size_t before = window.fakes.sheet.ops.size();
  const bool completed = window.Click(kProjectionsButton);
  return {completed, window.fakes.messages.shown, OpsFrom(window, before),
          window.model.Enabled(kProjectionsButton)};
}

// Both lines end at the point (sx, sy). One starts on the x axis, at sy = 14, and the other on the
// y axis, at sx = 28. The width and dash style come first because they apply to the lines after
// them.
std::vector<SheetOp> Projections(double sx, double sy) {
  return {op::PenWidth{1}, op::Style{graph::LineStyle::Dash}, op::Line{sx, 14, sx, sy, kLightCyan},
          op::Line{28, sy, sx, sy, kLightCyan}};
}

TEST(SystemProjections, DashedLightCyanLinesToBothAxes) {
  struct Case {
    Texts boxes;
    // The intersection in sheet units: (10, 10) lies at 28 + 35 = 63 and 14 − 17.5 = −3.5, outside
    // the sheet. The point (−8, 8) falls exactly on the corner (0, 0) and still counts as inside.
    double sx, sy;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {{"1", "1", "4", "1", "-1", "2"}, 38.5, 12.25, {}},
      {{"1", "0", "-8", "0", "1", "8"}, 0, 0, {}},
      // Drawn and cut by the sheet, then told.
      {{"1", "1", "20", "1", "-1", "0"}, 63, -3.5, {kProjectionsCut}},
      {{"1", "0", "-8.5", "0", "1", "0"}, -1.75, 14, {kProjectionsCut}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.boxes));
    const auto run = GraphThenProject(c.boxes, {});
    EXPECT_TRUE(run.completed);
    EXPECT_EQ(run.messages, c.messages);
    // Operations are compared exactly, without a tolerance. This works because the chosen points
    // give coordinates in halves and quarters, which a double holds without rounding.
    EXPECT_EQ(run.ops, Projections(c.sx, c.sy));
    EXPECT_FALSE(run.enabledAfter);
  }
}

// Two sources are at play: the verdict on the equations comes from the boxes as they are now, the
// point from the last graphical solution. The case edited to another crossing would expect (42,
// 10.5) if the point were solved again.
TEST(SystemProjections, ChecksSeeTheBoxesAsEditedAndThePointAsSolved) {
  struct Case {
    const char* name;
    Texts graphed;
    // Pairs of a box index, 0 to 5 in the order a1 to c2, and its new text.
    std::vector<std::pair<int, std::string>> edits;
    bool completed;
    std::vector<std::string> messages;
    std::vector<SheetOp> ops;
  };
  const Case cases[] = {
      // x + y = 6 now meets x − y = 2 at (4, 2); the point drawn is the solved (3, 1).
      {"edited to another crossing",
       {"1", "1", "4", "1", "-1", "2"},
       {{2, "6"}},
       true,
       {},
       Projections(38.5, 12.25)},
      {"edited to parallel", {"1", "1", "4", "1", "-1", "2"}, {{4, "1"}}, false, {kNoSolution}, {}},
      {"edited to coincident",
       {"1", "1", "4", "1", "-1", "2"},
       {{4, "1"}, {5, "4"}},
       false,
       {kEveryPoint},
       {}},
      {"solved parallel", {"1", "1", "4", "1", "1", "2"}, {}, false, {kNoSolution}, {}},
      {"solved coincident", {"1", "1", "4", "2", "2", "8"}, {}, false, {kEveryPoint}, {}},
      // The kept point of parallel lines has no value.
      {"parallel edited to crossing",
       {"1", "1", "4", "1", "1", "2"},
       {{4, "-1"}},
       false,
       {kEnterNumbers},
       {}},
      {"first equation emptied",
       {"1", "1", "4", "1", "-1", "2"},
       {{0, "0"}, {1, "0"}},
       false,
       {kNoEquation},
       {}},
      {"second equation emptied",
       {"1", "1", "4", "1", "-1", "2"},
       {{3, "0"}, {4, "0.0"}},
       false,
       {kNoVariables, kEnterNumbers},
       {}},
      {"not a number", {"1", "1", "4", "1", "-1", "2"}, {{1, "1a"}}, false, {kEnterNumbers}, {}},
      {"cleared", {"1", "1", "4", "1", "-1", "2"}, {{0, ""}}, false, {kEnterNumbers}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = GraphThenProject(c.graphed, c.edits);
    EXPECT_EQ(run.completed, c.completed);
    EXPECT_EQ(run.messages, c.messages);
    // The cases that fail expect no operations at all, so the checks must finish before even the
    // pen is changed.
    EXPECT_EQ(run.ops, c.ops);
    // The button goes off after a refused press as well, so another graphical solution is needed
    // before the projections can be tried again.
    EXPECT_FALSE(run.enabledAfter);
  }
}

TEST(SystemProjections, TheButtonFollowsTheGraphicalSolution) {
  Window window;
  Open(window, {"1", "1", "4", "1", "-1", "2"});
  EXPECT_FALSE(window.model.Enabled(kProjectionsButton));  // as the window opens
  window.Click(kGraphButton);
  EXPECT_TRUE(window.model.Enabled(kProjectionsButton));
  window.Click(kProjectionsButton);
  EXPECT_FALSE(window.model.Enabled(kProjectionsButton));
  // A clear leaves it alone; the algebraic solution too.
  window.Click(kGraphButton);
  window.Click(kSolveButton);
  window.Click(kClearButton);
  EXPECT_TRUE(window.model.Enabled(kProjectionsButton));
  // A graph stopped on its checks does not enable it.
  window.Click(kProjectionsButton);
  // Two zeros are enough to stop the graph, whatever the clear left in the other boxes, because
  // the first equation is checked before they are looked at. The press above has already disabled
  // the button, so this would notice it being enabled again.
  window.Type(kCoefficientA1, "0");
  window.Type(kCoefficientB1, "0");
  window.Click(kGraphButton);
  EXPECT_FALSE(window.model.Enabled(kProjectionsButton));
}

}  // namespace
}  // namespace zanbar::sections::system
