// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_solution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/common/tests/section_window.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_form.h"

namespace zanbar::sections::quadratic {
namespace {

using Window = testing::SectionWindow<QuadraticForm>;

// Checks the solve button from typed coefficients to the text left in the solution window. A table
// of equations pins the exact wording of the worked solutions, and further tests cover the order
// in which overlapping cases write, equations with no real root, and input that fails. The window
// runs on fakes, which record messages, drawing, host calls and the solution text for the
// comparisons. The small string helpers build the expected texts, so that runs of spaces can be
// counted in the source.
std::string Sp(size_t n) { return std::string(n, ' '); }

// Joins with CR LF between lines and none after the last. The separator depends on the text so far
// being empty, not on the position, so an empty first line would vanish: "" and "x" give "x",
// without a break.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\r\n") + line;
  return text;
}

// These shared pieces are built at run time, in the order they are defined. They must stay above
// kSolveCases, whose initialiser reads them.
const std::string kStars = Sp(5) + "********************";
// Only some texts carry this line: in the table, those for two roots with a = 1, for equal roots
// and for a·x² = 0. The two trailing spaces belong to the expected text.
const std::string kMark = Sp(5) + "---الحل---" + Sp(2);
// The text for two roots with a = 1 spaces these words differently, four before and two after, so
// its row spells them out and does not use this constant.
const std::string kSince = Sp(1) + "بما أن" + Sp(3);
// Ends with the opening brace; each row adds the members and the closing brace.
const std::string kSet = Sp(3) + "اذامجموعة الحل={";

// The worked solution the window keeps, typed line by line with every space counted.
struct SolveCase {
  // Kept as typed text, not numbers, so that rows can also test how a box is read: "02" appears in
  // the solution as 2, and "-351e-2" as 3.51.
  const char *a, *b, *c;
  std::string text;
};

// Where several cases hold for one equation, the row gives the text written last. For 1 | 2 | 1
// that is the equal-roots text with the set {-1}; for 2 | 4 | 2 it is the division by a, which
// lists -1 twice.
const SolveCase kSolveCases[] = {
    // Two roots, a = 1.
    {"1", "-5", "6",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "س2+(-5)س+(6)=0", kStars, kMark,
            Sp(4) + "بما أن" + Sp(2) + "س2+(-5)س+(6)=0", "اذا" + Sp(2) + "(س+(-3))(س+(-2))=0",
            "اذا" + Sp(2) + "س+(-3)=0" + Sp(7) + "أو" + Sp(3) + "س+(-2)=0",
            "اذا" + Sp(2) + "س=3" + Sp(7) + "أو" + Sp(8) + "س=2", kSet + "3،2}"})},
    // Equal rounded roots.
    {"1", "2", "1",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "س2+(2)س+(1)=0", kStars, kMark, kSince + "س2+(2)س+(1)=0",
            "اذا(س+(1))(س+(1))=0", "اذا" + Sp(2) + "س+(1)=0" + Sp(7) + "أو" + Sp(3) + "س+(1)=0",
            "اذا" + Sp(2) + "س=-1" + Sp(7) + "أو" + Sp(8) + "س=-1", kSet + "-1}"})},
    // Roots that round alike to 0: text 2 with negative zeros written 0.
    {"1", "-0.03", "0.0002",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "س2+(-0.03)س+(0.0002)=0", kStars, kMark,
            kSince + "س2+(-0.03)س+(0.0002)=0", "اذا(س+(0))(س+(0))=0",
            "اذا" + Sp(2) + "س+(0)=0" + Sp(7) + "أو" + Sp(3) + "س+(0)=0",
            "اذا" + Sp(2) + "س=0" + Sp(7) + "أو" + Sp(8) + "س=0", kSet + "0}"})},
    // Division by a.
    {"2", "-6", "4",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "2س2+(-6)س+(4)=0", kStars, kSince + "2س2+(-6)س+(4)=0",
            "اذا" + Sp(3) + "بالقسمة على2", Sp(2) + "اذا" + Sp(2) + "س2+(-3)س+(2)=0",
            "(س+(-2))(س+(-1))=0", "اذا" + Sp(2) + "س=2" + Sp(7) + "أو" + Sp(8) + "س=1",
            kSet + "2،1}"})},
    // Division by a with equal roots: the same root twice.
    {"2", "4", "2",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "2س2+(4)س+(2)=0", kStars, kSince + "2س2+(4)س+(2)=0",
            "اذا" + Sp(3) + "بالقسمة على2", Sp(2) + "اذا" + Sp(2) + "س2+(2)س+(1)=0",
            "(س+(1))(س+(1))=0", "اذا" + Sp(2) + "س=-1" + Sp(7) + "أو" + Sp(8) + "س=-1",
            kSet + "-1،-1}"})},
    // c is not negative, so text 3 stays; p = 0 / −1 is a negative zero, written 0.
    {"-1", "0", "4",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "-1س2+(0)س+(4)=0", kStars, kSince + "-1س2+(0)س+(4)=0",
            "اذا" + Sp(3) + "بالقسمة على-1", Sp(2) + "اذا" + Sp(2) + "س2+(0)س+(-4)=0",
            "(س+(2))(س+(-2))=0", "اذا" + Sp(2) + "س=-2" + Sp(7) + "أو" + Sp(8) + "س=2",
            kSet + "-2،2}"})},
    // a·x² + c = 0, a ≠ 1; the box's "02" is written as the number read.
    {"02", "0", "-8",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "2س2-8=0", kStars, kSince + "2س2-8=0",
            Sp(3) + "اذا2س2=8", Sp(3) + "بالقسمة على" + Sp(1) + "2", Sp(3) + "اذا" + Sp(2) + "س2=4",
            Sp(3) + "بايجاد الجذر التربيعى", Sp(3) + "اذا" + Sp(2) + "س=2" + Sp(4) + "أوس=-2",
            kSet + "2،-2}"})},
    // k rounds, the roots come from the unrounded −c/a: √0.7 = 0.837.
    {"10", "0", "-7",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "10س2-7=0", kStars, kSince + "10س2-7=0",
            Sp(3) + "اذا10س2=7", Sp(3) + "بالقسمة على" + Sp(1) + "10",
            Sp(3) + "اذا" + Sp(2) + "س2=0.7", Sp(3) + "بايجاد الجذر التربيعى",
            Sp(3) + "اذا" + Sp(2) + "س=0.8" + Sp(4) + "أوس=-0.8", kSet + "0.8،-0.8}"})},
    // −c/a = 3.51/594 = 0.0059 is written 0.01, not 0, so that its root gives the roots ±0.1
    // (√0.0059 = 0.077).
    {"594", "-0", "-351e-2",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "594س2-3.51=0", kStars, kSince + "594س2-3.51=0",
            Sp(3) + "اذا594س2=3.51", Sp(3) + "بالقسمة على" + Sp(1) + "594",
            Sp(3) + "اذا" + Sp(2) + "س2=0.01", Sp(3) + "بايجاد الجذر التربيعى",
            Sp(3) + "اذا" + Sp(2) + "س=0.1" + Sp(4) + "أوس=-0.1", kSet + "0.1،-0.1}"})},
    // x² + c = 0.
    {"1", "0", "-9",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "س2-9=0", kStars, kSince + "س2-9=0",
            Sp(3) + "اذا" + Sp(2) + "س2=9", Sp(3) + "بايجاد الجذر التربيعى",
            Sp(3) + "اذا" + Sp(2) + "س=3" + Sp(4) + "أو" + Sp(2) + "س=-3", kSet + "3،-3}"})},
    // The roots of x² − 0.14 = 0 are ±0.374, ±0.4: k is written 0.14, since √0.1 = 0.32.
    {"1", "0", "-0.14",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "س2-0.14=0", kStars, kSince + "س2-0.14=0",
            Sp(3) + "اذا" + Sp(2) + "س2=0.14", Sp(3) + "بايجاد الجذر التربيعى",
            Sp(3) + "اذا" + Sp(2) + "س=0.4" + Sp(4) + "أو" + Sp(2) + "س=-0.4",
            kSet + "0.4،-0.4}"})},
    // Ties go to even: the roots ±0.25 → ±0.2; k is written 0.06 (√0.06 = 0.245), since
    // √0.1 = 0.32.
    {"1", "0", "-0.0625",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "س2-0.0625=0", kStars, kSince + "س2-0.0625=0",
            Sp(3) + "اذا" + Sp(2) + "س2=0.06", Sp(3) + "بايجاد الجذر التربيعى",
            Sp(3) + "اذا" + Sp(2) + "س=0.2" + Sp(4) + "أو" + Sp(2) + "س=-0.2",
            kSet + "0.2،-0.2}"})},
    // a·x² + b·x = 0, a ≠ 1.
    {"2", "-6", "0",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "2س2+(-6)س=0", kStars, kSince + "2س2+(-6)س=0",
            "اذا" + Sp(5) + "بالقسمة على" + Sp(1) + "2", Sp(3) + "اذا" + Sp(3) + "س2+(-3)س=0",
            Sp(3) + "اذا" + Sp(3) + "س(س+(-3))=0",
            Sp(3) + "اذا" + Sp(3) + "س=0" + Sp(5) + "أو" + Sp(2) + "س=3", kSet + "0،3}"})},
    // x² + b·x = 0.
    {"1", "4", "0",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "س2+(4)س=0", kStars, kSince + "س2+(4)س=0",
            Sp(3) + "اذا" + Sp(3) + "س(س+(4))=0",
            Sp(3) + "اذا" + Sp(3) + "س=0" + Sp(5) + "أو" + Sp(2) + "س=-4", kSet + "0،-4}"})},
    // a·x² = 0, also for a = 1.
    {"1", "0", "0",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "1س2=0", kStars, kMark, kSince + "1س2=0",
            "اذا" + Sp(5) + "بالقسمة على" + Sp(1) + "1", "اذا" + Sp(2) + "س=0", kSet + "0}"})},
    {"-3.5", "0", "0",
     Lines({Sp(2) + "حل المعادلة", Sp(3) + "-3.5س2=0", kStars, kMark, kSince + "-3.5س2=0",
            "اذا" + Sp(5) + "بالقسمة على" + Sp(1) + "-3.5", "اذا" + Sp(2) + "س=0", kSet + "0}"})},
};

TEST(QuadraticSolution, WritesTheWorkedSolutionOfItsCase) {
  for (const auto& c : kSolveCases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b + " | " + c.c);
    Window window;
    window.Type(kCoefficientA, c.a);
    window.Type(kCoefficientB, c.b);
    window.Type(kCoefficientC, c.c);
    // A set none of the rows could produce by accident of an empty box: if solving wrote to or
    // cleared the result box, the check below would see it.
    window.model.SetText(kResultBox, "{9}");
    EXPECT_TRUE(window.Click(kSolveButton));
    EXPECT_EQ(window.fakes.solution.text, c.text);
    // Several cases may write in one click, yet the window is shown once.
    EXPECT_EQ(window.fakes.solution.shown, 1);
    EXPECT_TRUE(window.fakes.messages.shown.empty());
    EXPECT_EQ(window.Text(kResultBox), "{9}") << "the result box is the graph's";
    // Solving must leave the graph sheet untouched and make no host call.
    EXPECT_TRUE(window.fakes.sheet.ops.empty());
    EXPECT_TRUE(window.fakes.host.log.empty());
  }
}

// Remembers every text written, to show the order in which the cases write.
class WritesRecorder : public output::SolutionRecorder {
 public:
  // Calls the base first so the recorder still behaves as the ordinary fake, then stores its own
  // copy, since a string_view does not own its characters.
  void SetText(std::string_view value) override {
    SolutionRecorder::SetText(value);
    writes.emplace_back(value);
  }
  std::vector<std::string> writes;
};

// The expected texts come from the same functions that Solve draws on, so this test proves which
// cases write, with which roots and in what order. The wording itself is pinned by kSolveCases.
TEST(QuadraticSolution, EveryCaseThatHoldsWritesInTurnAndTheLastStays) {
  struct Case {
    Coefficients coefficients;
    std::vector<std::string> texts;
  };
  // Chosen so that several conditions hold at once. With 1, 0, 0 the equation is monic, has equal
  // roots and has both b and c zero, so four texts follow one another. With 3, 6, 0 the roots are
  // 0 and -2, and the division by a is followed by the common factor.
  const Coefficients monicZero{1, 0, 0}, monicSquare{1, 0, -9}, equal{2, 4, 2}, factor{3, 6, 0};
  const Case cases[] = {
      {{1, -5, 6}, {TwoRootsOfMonic({1, -5, 6}, 3, 2)}},
      {monicZero,
       {TwoRootsOfMonic(monicZero, 0, -0.0), EqualRoots(monicZero, 0, -0.0),
        MonicCommonFactorX(monicZero), SquareIsZero(monicZero)}},
      {monicSquare, {TwoRootsOfMonic(monicSquare, 3, -3), MonicSquareEqualsConstant(monicSquare)}},
      {equal, {EqualRoots(equal, -1, -1), DividedByA(equal, -1, -1)}},
      {factor, {DividedByA(factor, 0, -2), CommonFactorX(factor)}},
      {{2, 0, -8}, {DividedByA({2, 0, -8}, 2, -2), SquareEqualsConstant({2, 0, -8})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(entry::NumberText(c.coefficients.a) + " | " + entry::NumberText(c.coefficients.b) +
                 " | " + entry::NumberText(c.coefficients.c));
    testing::FakePorts fakes;
    WritesRecorder solution;
    // The recorder takes the place of the fake solution window, which is why this test assembles
    // its ports by hand. Fakes, recorder and ports are declared before the window and so outlive
    // it.
    Ports ports{fakes.messages, fakes.sheet, solution, fakes.host};
    HeadlessSection window(std::make_unique<QuadraticForm>(), ports);
    window.Type(kCoefficientA, entry::NumberText(c.coefficients.a));
    window.Type(kCoefficientB, entry::NumberText(c.coefficients.b));
    window.Type(kCoefficientC, entry::NumberText(c.coefficients.c));
    EXPECT_TRUE(window.Click(kSolveButton));
    // Comparing whole vectors also catches a missing, extra or repeated write.
    EXPECT_EQ(solution.writes, c.texts);
  }
}

TEST(QuadraticSolution, NoRealRootWritesBothEmptySetTexts) {
  struct Case {
    const char *a, *b, *c;
  };
  // The discriminants are -4, 1 - 1.00004 = -0.00004 and 4 - 20 = -16: one with b = 0, one just
  // below zero, and one with a negative.
  for (const auto& c : {Case{"1", "0", "1"}, Case{"1", "1", "0.25001"}, Case{"-1", "2", "-5"}}) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b + " | " + c.c);
    Window window;
    window.Type(kCoefficientA, c.a);
    window.Type(kCoefficientB, c.b);
    window.Type(kCoefficientC, c.c);
    EXPECT_TRUE(window.Click(kSolveButton));
    // Unlike the solutions with roots, this outcome does write to the result box.
    EXPECT_EQ(window.Text(kResultBox), "مجموعة خالية");
    // Typed out, not taken from kNoRealRoot, so that a change to the constant fails here. The
    // trailing space counts.
    EXPECT_EQ(window.fakes.solution.text,
              "حيث أن المنحنى لا يقطع محور السينات لذلك فان مجموعة حل هذه المعادلة مجموعة خالية ");
    EXPECT_TRUE(window.fakes.messages.shown.empty());
  }
}

TEST(QuadraticSolution, FailuresLeaveTheShownWindowWithItsText) {
  struct Case {
    const char *a, *b, *c;
    // How often the solution window was shown: 0 when the blank check stops the click first, 1
    // when the error comes after the window has appeared.
    int shown;
    std::vector<std::string> messages;
  };
  // A box holding a space gives two messages, the request for the constants and then the general
  // one. An empty box passes that check and gives only the general message.
  const std::vector<std::string> blank = {"يجب ادخال قيم الثوابت",
                                          "يجب التأكد من ادخال البيانات بصورة سليمة"};
  const std::vector<std::string> error = {"يجب التأكد من ادخال البيانات بصورة سليمة"};
  // In the last row c/a is -1e10 / 1e-300 = -1e310, beyond the largest double of about 1.8e308,
  // although each coefficient can be read by itself.
  const Case cases[] = {
      {" ", "1", "2", 0, blank},   {"1", "2", " ", 0, blank},
      {"", "1", "2", 1, error},     // an empty box, as a clear leaves it
      {"1", "2,5", "2", 1, error},  // not a number
      {"0", "3", "-6", 1, error},   // nothing to divide by
      {"0", "0", "0", 1, error},   {"1e-300", "0", "-1e10", 1, error},  // c/a overflows in the text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b + " | " + c.c);
    Window window;
    window.Type(kCoefficientA, c.a);
    window.Type(kCoefficientB, c.b);
    window.Type(kCoefficientC, c.c);
    // Assigned directly, not through SetText, so that the check on the written flag below reports
    // only what the click did.
    window.fakes.solution.text = "earlier solution";
    window.model.SetText(kResultBox, "{9}");
    EXPECT_FALSE(window.Click(kSolveButton));
    EXPECT_EQ(window.fakes.messages.shown, c.messages);
    EXPECT_EQ(window.fakes.solution.shown, c.shown);
    EXPECT_FALSE(window.fakes.solution.written);
    // The failure must come before any text is stored, so a window that was shown still holds the
    // previous solution.
    EXPECT_EQ(window.fakes.solution.text, "earlier solution");
    EXPECT_EQ(window.Text(kResultBox), "{9}");
  }
}

}  // namespace
}  // namespace zanbar::sections::quadratic
