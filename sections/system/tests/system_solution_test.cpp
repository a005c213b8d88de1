// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_solution.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "output/core/solution_lines.h"
#include "sections/common/tests/section_window.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_form.h"
#include "sections/system/core/system_line_meeting.h"

namespace zanbar::sections::system {
namespace {

using Window = testing::SectionWindow<SystemForm>;
using Texts = std::array<std::string, 6>;

constexpr const char* kFirstCannot = "لا يمكن تكوين المعادلة الاولى";
constexpr const char* kSecondCannot = "لا يمكن تكوين المعادلة الثانية";
constexpr const char* kCheck = "يجب التأكد من ادخال البيانات بصورة سليمة";
constexpr const char* kCoincident =
    "مجموعة غير منتهية من الحلول و تمثيلهما بيانيا خطين مستقيمين منطبقين";
constexpr const char* kParallel = "لا يوجد حل و يمثلهما بيانيا خطين مستقيمين متوازيين";
// Expected lines are compared whole, so the spaces inside and at the end of this text count.
constexpr const char* kAdding = "_________________  بالجمع ";
constexpr const char* kSubstituteY = "بالتعويض عن ص فى المعادلة الاولى ينتج أن";

std::string Name(const Texts& t) {
  std::string name;
  for (const auto& text : t) name += "[" + text + "]";
  return name;
}

// What one press of the algebraic solution button left behind. The count of openings is kept apart
// from the text, because a run may open the window and then fail before writing to it.
struct Outcome {
  bool completed;
  std::vector<std::string> messages;
  int shown;
  std::vector<std::string> lines;  // empty: the window kept its text
};

// Types the six boxes, then presses "الحل الجبري" with an earlier text in the window.
Outcome SolveTyped(const Texts& texts) {
  Window window;
  for (size_t i = 0; i < texts.size(); ++i) window.Type(kCoefficientBoxes[i], texts[i]);
  window.fakes.solution.text = "earlier";
  const bool completed = window.Click(kSolveButton);
  const auto& solution = window.fakes.solution;
  return {
      completed, window.fakes.messages.shown, solution.shown,
      solution.text == "earlier" ? std::vector<std::string>{} : output::SplitLines(solution.text)};
}

struct TextCase {
  Texts boxes;
  std::vector<std::string> lines;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.boxes));
    const auto outcome = SolveTyped(c.boxes);
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(outcome.shown, 1);
    EXPECT_EQ(outcome.lines, c.lines);
  }
}

// These systems have a zero coefficient, so one unknown comes from a single division. Spacing and
// connecting words differ between the branches and are part of the expected text, so they should
// not be evened out. Halves round to the even digit: −1 ÷ −4 = 0.25 is written 0.2.
TEST(SystemSolution, EachEquationAloneAndSubstitution) {
  ExpectTexts({
      {{"0", "2", "6", "4", "0", "2"},
       {"حل المعادلتين", "  2ص=6-------(1)", "  4س=2-------(2)", "فى المعادلة الاولى :",
        "    بالقسمة على2      اذا ص=3", "فى المعادلة الثانية :", "    بالقسمة على4      اذا س=0.5",
        " اذا  مجموعة الحل = {(0.5،  3)}"}},
      {{"3", "0", "6", "0", "2", "8"},
       {"حل المعادلتين", "  3س=6-------(1)", "2ص=8-------(2)",
        "فى المعادلة الاولى :", "    بالقسمة على3      اذا  س=2",
        "فى المعادلة الثانية :", "    بالقسمة على2      اذا ص=4", " اذا  مجموعة الحل = {(2،  4)}"}},
      // Each number rounded on its own: 2.3 is 14/3 ÷ 2, not 4.7 ÷ 2.
      {{"0", "3", "1", "2", "1", "5"},
       {"حل المعادلتين", "  3ص=1-------(1)", "  2س+(1)ص=5-------(2)", "فى المعادلة الاولى :",
        "    بالقسمة على3      اذاص=0.3", "بالتعويض فى المعادلة الثانية ينتج أن", "2س+(1)×(0.3)=5",
        "2س+(0.3)=5", "2س=5+(-0.3)", "2س=4.7", "س=2.3", " اذا  مجموعة الحل = {(2.3،  0.3)}"}},
      {{"3", "1", "5", "0", "3", "1"},
       {"حل المعادلتين", "  3س+(1)ص=5-------(1)", "  3ص=1-------(2)",
        "فى المعادلة الثانية :", "    بالقسمة على3      اذاص=0.3",
        "بالتعويض فى المعادلة الاولى ينتج أن", " 3س+(1)×(0.3)=5", " اذا 3س+(0.3)=5",
        "  اذا 3س=5+(-0.3)", " اذا 3س=4.7", " اذا س=1.6", " اذا  مجموعة الحل = {(1.6،  0.3)}"}},
      // The numbers are written, not the typed texts: "2.50" is 2.5; "-0" counts as zero.
      {{"-0", " 2.50", "-5", "-4", "0", "-1"},
       {"حل المعادلتين", "  2.5ص=-5-------(1)", "  -4س=-1-------(2)",
        "فى المعادلة الاولى :", "    بالقسمة على2.5      اذا ص=-2", "فى المعادلة الثانية :",
        "    بالقسمة على-4      اذا س=0.2", " اذا  مجموعة الحل = {(0.2،  -2)}"}},
      // y = 0 makes p a negative zero: written 0 everywhere, never -0.
      {{"0", "-3", "0", "2", "1", "5"},
       {"حل المعادلتين", "  -3ص=0-------(1)", "  2س+(1)ص=5-------(2)", "فى المعادلة الاولى :",
        "    بالقسمة على-3      اذاص=0", "بالتعويض فى المعادلة الثانية ينتج أن", "2س+(1)×(0)=5",
        "2س+(0)=5", "2س=5+(0)", "2س=5", "س=2.5", " اذا  مجموعة الحل = {(2.5،  0)}"}},
  });
}

TEST(SystemSolution, Elimination) {
  ExpectTexts({
      {{"2", "3", "13", "-2", "1", "-1"},
       {"حل المعادلتين", "  2س+(3)ص=13-------(1)", "  -2س+(1)ص=-1-------(2)", kAdding,
        "  0    +(4)ص=12", "بالقسمة على4         اذا  ص=3", kSubstituteY, " 2س+(3)×3=13",
        " اذا  2س+(9)=13", " اذا  2س=13+(-9)", " اذا  2س=4", "  بالقسمة على2       اذا  س=2",
        " اذا  مجموعة الحل = {(2،  3)}"}},
      {{"1", "3", "2", "-2", "1", "5"},
       {"حل المعادلتين", "  1س+(3)ص=2-------(1)", "  -2س+(1)ص=5-------(2)",
        "بضرب المعادلة الاولى فى2و ضرب المعادلة الثانية فى 1 ينتج أن", "2س+(6)ص=4-------(1)",
        "-2س+(1)ص=5-------(2)", kAdding, "  0    +(7)ص=9", "بالقسمة على7         اذا  ص=1.3",
        kSubstituteY, " س+(3)×1.3=2", " اذا  س+(3.9)=2", " اذا  س=2+(-3.9)", " اذا  س=-1.9",
        " اذا  مجموعة الحل = {(-1.9،  1.3)}"}},
      // y = −10/19 is written −0.5 while p = −20/19 is written −1.1.
      {{"3", "2", "1", "2", "-5", "4"},
       {"حل المعادلتين", "  3س+(2)ص=1-------(1)", "  2س+(-5)ص=4-------(2)",
        "بضرب المعادلة الاولى فى2و ضرب المعادلة الثانية فى -3ينتج أن", "6س+(4)ص=2", "-6س+(15)ص=-12",
        kAdding, "  0    +(19)ص=-10", "بالقسمة على19         اذا  ص=-0.5", kSubstituteY,
        " 3س+(2)×-0.5=1", " اذا  3س+(-1.1)=1", " اذا  3س=1+(1.1)", " اذا  3س=2.1",
        "  بالقسمة على3       اذا  س=0.7", " اذا  مجموعة الحل = {(0.7،  -0.5)}"}},
      // (−a1)·b2 with b2 = 0 is a negative zero, written 0.
      {{"2", "1", "4", "3", "0", "3"},
       {"حل المعادلتين", "  2س+(1)ص=4-------(1)", "  3س+(0)ص=3-------(2)",
        "بضرب المعادلة الاولى فى3و ضرب المعادلة الثانية فى -2ينتج أن", "6س+(3)ص=12", "-6س+(0)ص=-6",
        kAdding, "  0    +(3)ص=6", "بالقسمة على3         اذا  ص=2", kSubstituteY, " 2س+(1)×2=4",
        " اذا  2س+(2)=4", " اذا  2س=4+(-2)", " اذا  2س=2", "  بالقسمة على2       اذا  س=1",
        " اذا  مجموعة الحل = {(1،  2)}"}},
      // x = y = 1/1.1 = 0.909: 0.1·x = 0.0909 is written 0.09, since 0.1 ÷ 0.1 would give 1.
      {{"0.1", "1", "1", "1", "-1", "0"},
       {"حل المعادلتين", "  0.1س+(1)ص=1-------(1)", "  1س+(-1)ص=0-------(2)",
        "بضرب المعادلة الاولى فى1و ضرب المعادلة الثانية فى -0.1ينتج أن", "0.1س+(1)ص=1",
        "-0.1س+(0.1)ص=0", kAdding, "  0    +(1.1)ص=1", "بالقسمة على1.1         اذا  ص=0.9",
        kSubstituteY, " 0.1س+(1)×0.9=1", " اذا  0.1س+(0.9)=1", " اذا  0.1س=1+(-0.9)",
        " اذا  0.1س=0.09", "  بالقسمة على0.1       اذا  س=0.9",
        " اذا  مجموعة الحل = {(0.9،  0.9)}"}},
  });
}

// The answer is the rounding of the true meeting point, and the a1·x line before the division
// is written with as many decimals as make its quotient round to it. Each meeting point worked
// out by hand: x = (c1·b2 − b1·c2) / (a1·b2 − a2·b1), y = (a2·c1 − a1·c2) / (a2·b1 − a1·b2).
TEST(SystemSolution, AnswersAreTheRoundedMeetingPointAndTheDivisionLeadsToThem) {
  struct Case {
    Texts boxes;
    std::vector<std::string> lastLines;  // the a1·x line, the division, the solution set
  };
  const Case cases[] = {
      // x = −12/14 = −0.857, not −0.8; −1.7 ÷ 2 = −0.85 is within the rounding of −0.9.
      {{"2", "-6", "6", "5", "-8", "6"},
       {" اذا  2س=-1.7", "  بالقسمة على2       اذا  س=-0.9",
        " اذا  مجموعة الحل = {(-0.9،  -1.3)}"}},
      // x = −52/19.6 = −2.653, not −2.8; −1.1 ÷ 0.4 = −2.75.
      {{"0.4", "4", "-4", "-4", "9", "4"},
       {" اذا  0.4س=-1.1", "  بالقسمة على0.4       اذا  س=-2.7",
        " اذا  مجموعة الحل = {(-2.7،  -0.7)}"}},
      // c1 − b1·y = 1 − (1 − 2e-17) cancels in double precision.
      {{"1e-17", "1", "1", "1", "1", "3"},
       {" اذا  1E-17س=2E-17", "  بالقسمة على1E-17       اذا  س=2",
        " اذا  مجموعة الحل = {(2،  1)}"}},
      // x = 735 / −442.8 = −1.660 from the second equation; −229·x = 380.1.
      {{"-229", "-1", "5.8e18", "-44.28e1", "-0", "735"},
       {" اذا  -229س=380.1", "  بالقسمة على-229       اذا  س=-1.7",
        " اذا  مجموعة الحل = {(-1.7،  -5.8E+18)}"}},
      // y = −4.851/25.9 = −0.1873, 0.1·x = −1 − 6.5·y = 0.2174: 0.2 ÷ 0.1 would give 2.
      {{"0.1", "6.5", "-1", "4", "1", "8.51"},
       {" اذا  0.1س=0.22", "  بالقسمة على0.1       اذا  س=2.2",
        " اذا  مجموعة الحل = {(2.2،  -0.2)}"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.boxes));
    const auto outcome = SolveTyped(c.boxes);
    ASSERT_GE(outcome.lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(outcome.lines.end() - 3, outcome.lines.end()), c.lastLines);
  }
}

// The verdicts rest on cross products. For 2, 4, 6 and 1, 2, 3 both 2·2 = 4·1 and 4·3 = 6·2 hold,
// so the lines coincide; with 5 as the last constant, 4·5 = 20 differs from 6·2 = 12 and they are
// parallel. Upright lines have b1 = b2 = 0, which makes the products with b vanish, so the a and c
// terms must decide.
TEST(SystemSolution, ParallelAndCoincidentAreOneLineVerdicts) {
  ExpectTexts({
      {{"2", "4", "6", "1", "2", "3"}, {kCoincident}},
      {{"2", "4", "6", "1", "2", "5"}, {kParallel}},
      // a1 = 1 with a2 < 0 still needs crossing lines for the elimination.
      {{"1", "2", "1", "-2", "-4", "3"}, {kParallel}},
      {{"1", "2", "1", "-2", "-4", "-2"}, {kCoincident}},
      {{"0", "1", "2", "0", "2", "6"}, {kParallel}},
      {{"0", "1", "2", "0", "2", "4"}, {kCoincident}},
      {{"-1", "0", "3", "2", "0", "-6"}, {kCoincident}},
      {{"-1", "0", "3", "1", "0", "3"}, {kParallel}},
      // 0.3·0.3 and 0.1·0.9 differ only in the rounding of the typed decimals.
      {{"0.1", "0.3", "1", "0.3", "0.9", "3"}, {kCoincident}},
      {{"0.1", "0.3", "1", "0.3", "0.9", "2"}, {kParallel}},
  });
}

// Several rules can fit one system, so the order in which they are tried decides the text. The
// choice is tested directly on coefficients, without a window.
TEST(SystemSolution, CaseOrder) {
  struct Case {
    Coefficients system;
    Method method;
  };
  // The system 1, 3, 2 and −1, 1, 5 has a1 = 1 and a negative a2 as well as opposite x terms, so
  // it would be solved by another method if the rules changed places. Verdicts must also come
  // before adding, since opposite x and y terms would cancel both unknowns at once.
  const Case cases[] = {
      {{0, 2, 6, 4, 0, 2}, Method::EachAloneFirstGivesY},
      {{3, 0, 6, 0, 2, 8}, Method::EachAloneFirstGivesX},
      // Opposite x terms are added before the substitutions and the a1 = 1 rule are tried.
      {{1, 3, 2, -1, 1, 5}, Method::Adding},
      {{0, 3, 1, 2, 1, 5}, Method::YFromFirstIntoSecond},
      {{3, 1, 5, 0, 3, 1}, Method::YFromSecondIntoFirst},
      {{1, 3, 2, -2, 1, 5}, Method::FirstTimesMinusA2},
      // Opposite x and y terms are parallel lines, not added.
      {{1, 1, 2, -1, -1, 5}, Method::ParallelVerdict},
      // b1 = −b2 rules out the a1 = 1 rule, though these lines cross.
      {{1, 1, 2, -2, -1, 5}, Method::BothMultiplied},
      {{3, 2, 1, 2, -5, 4}, Method::BothMultiplied},
      {{2, 4, 6, 1, 2, 3}, Method::CoincidentVerdict},
  };
  for (const auto& c : cases) {
    const auto& equations = c.system;
    SCOPED_TRACE(::testing::Message()
                 << equations.a1 << " " << equations.b1 << " " << equations.c1 << " | "
                 << equations.a2 << " " << equations.b2 << " " << equations.c2);
    EXPECT_EQ(ChooseMethod(equations), c.method);
  }
}

TEST(SystemSolution, ChecksAndTheErrorBranch) {
  struct Case {
    Texts boxes;
    std::vector<std::string> messages;
    int shown;
  };
  const Case cases[] = {
      {{"0", "0", "5", "1", "1", "1"}, {kFirstCannot}, 0},
      {{"0", "-0", "x", " ", " ", " "}, {kFirstCannot}, 0},
      {{"1", "1", "1", "0", "0", "1"}, {kSecondCannot, kCheck}, 0},
      // The second check comes before the third box is read.
      {{"1", "1", "junk", "0", "0", "junk"}, {kSecondCannot, kCheck}, 0},
      {{" ", "1", "1", "1", "1", "1"}, {kCheck}, 0},
      {{"1", "1", "1", "1", "1", ""}, {kCheck}, 0},
      {{"", "", "", "", "", ""}, {kCheck}, 0},
      {{"1", "2,5", "1", "1", "1", "1"}, {kCheck}, 0},
      // Zeros not typed as "0": the window opens and a division fails.
      {{"2", "3", "1", "0.0", "0", "1"}, {kCheck}, 1},
      {{"2", "3", "1", "0", " 0", "1"}, {kCheck}, 1},
      {{"0", "3", "1", "00", "0", "0"}, {kCheck}, 1},
      {{"3", "0", "1", "0", "0.0", "0"}, {kCheck}, 1},
      // Overflowing products and quotients fail instead of printing infinities.
      {{"1e300", "1", "1", "1e300", "2", "1"}, {kCheck}, 1},
      {{"0", "1e-300", "1e300", "1", "1", "1"}, {kCheck}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.boxes));
    const auto outcome = SolveTyped(c.boxes);
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.messages, c.messages);
    EXPECT_EQ(outcome.shown, c.shown);
    EXPECT_TRUE(outcome.lines.empty());
  }
}

TEST(SystemSolution, StoresEachCoefficientAsItIsRead) {
  Window window;
  const char* boxes[] = {"2", "3", "4", "5", "bad", "7"};
  for (size_t i = 0; i < 6; ++i) window.Type(kCoefficientBoxes[i], boxes[i]);
  auto& state = window.form.State();
  // The first six values belong to the coefficients and the last four to the kept intersection.
  // They differ from anything this system would produce, so a stray store is noticed.
  state = {99, 99, 99, 99, 99, 99, 1, 2, 3, 4};
  EXPECT_FALSE(window.Click(kSolveButton));
  // Reading stops at the fifth box, "bad". The four coefficients before it are already stored, and
  // c2 keeps 99 although its own box holds a valid 7.
  EXPECT_EQ((std::vector<double>{state.a1, state.b1, state.c1, state.a2, state.b2, state.c2}),
            (std::vector<double>{2, 3, 4, 5, 99, 99}));
  // The intersection belongs to the graphical solution alone.
  window.Type(kCoefficientB2, "-1");
  EXPECT_TRUE(window.Click(kSolveButton));
  // The press above succeeded with a real crossing, 2x + 3y = 4 and 5x − y = 7, and still left the
  // four parts as they were set.
  EXPECT_EQ((std::vector<float>{state.xNumerator, state.xDenominator, state.yNumerator,
                                state.yDenominator}),
            (std::vector<float>{1, 2, 3, 4}));
}

TEST(SystemSolution, SolvingAgainGivesTheSameTextAndTouchesNoGraph) {
  Window window;
  const char* boxes[] = {"3", "2", "1", "2", "-5", "4"};
  for (size_t i = 0; i < 6; ++i) window.Type(kCoefficientBoxes[i], boxes[i]);
  // Typing records changes of its own; they are dropped so that the final expectation covers only
  // the two presses.
  window.ForgetChanges();
  ASSERT_TRUE(window.Click(kSolveButton));
  // This must be a copy, because the second press writes to the same string and a reference would
  // compare the text with itself.
  const std::string first = window.fakes.solution.text;
  ASSERT_TRUE(window.Click(kSolveButton));
  // Equality also shows that the text is replaced rather than appended to the previous solution.
  EXPECT_EQ(window.fakes.solution.text, first);
  EXPECT_EQ(window.fakes.solution.shown, 2);
  EXPECT_TRUE(window.fakes.sheet.ops.empty());
  EXPECT_TRUE(window.fakes.host.log.empty());
  EXPECT_TRUE(window.changes().empty());  // neither the solution-set box nor a preview
}

// The comparison allows for a relative difference, not a fixed one. The doubles 0.1·0.9 and
// 0.3·0.3 differ in their last bits and count as equal, while 1e-300 and 0 do not, however close
// they are. A fixed margin would take tiny products for zero and so report crossing lines as
// parallel. The sign counts too, except on zero.
TEST(SystemLineMeeting, ProductsEqualUpToTheRoundingOfTypedDecimals) {
  EXPECT_TRUE(SameProduct(0.1 * 0.9, 0.3 * 0.3));
  EXPECT_TRUE(SameProduct(0.0, -0.0));
  EXPECT_FALSE(SameProduct(0.09, 0.0900001));
  EXPECT_FALSE(SameProduct(1e-300, 0.0));
  EXPECT_FALSE(SameProduct(-1.0, 1.0));
}

}  // namespace
}  // namespace zanbar::sections::system
