// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_solution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/core/solution_lines.h"
#include "sections/common/tests/section_window.h"
#include "sections/linear2/core/linear2_design.h"
#include "sections/linear2/core/linear2_form.h"

namespace zanbar::sections::linear2 {
namespace {

using Window = testing::SectionWindow<Linear2Form>;

// Checks the algebraic solution by filling the four boxes, pressing the solve button and comparing
// the written text line by line, together with the messages, the assumed-x box and the preview.
// SolveTyped turns one press into an Outcome, ExpectSolutions compares successful ones, and the
// failure test reads the Outcome itself. The expected sentences are spelled out again here, since
// the solver keeps its own in an unnamed namespace; a change of wording has to be made in both
// places.
constexpr const char* kHeading = "   حل المعادلة";
constexpr const char* kStars = "********************";
constexpr const char* kCheck = "يجب التأكد من ادخال البيانات بصورة سليمة";
constexpr const char* kNoEquation = "لا يمكن تكوين معادلة";
constexpr const char* kAssumeX = " يجب فرض قيمة للمتغير س";
constexpr const char* kInfinitelyMany =
    "و هذه معادلة لها عدد لا نهائى من الحلول و لايجاد احد هذه الحلول:";
// This and the next constant differ by one space before the colon. The general text uses this one,
// and the texts for b = 0 and a = 0 use the spaced one, so they cannot be merged.
constexpr const char* kOneIs = "  اذا احد حلول المعادلة هو: ";
constexpr const char* kOneIsSpaced = "  اذا احد حلول المعادلة هو : ";

std::string XConstantSentence(const std::string& x) {
  return "هذه المعادلة حالة خاصة فقيمة س دائما قيمة ثابتة تساوى " + x +
         "و قيمة ص أي عدد حقيقي و هى معادلة لها عدد لا نهائى من الحلول و لايجاد احد هذه الحلول:";
}

std::string YConstantSentence(const std::string& y) {
  return "هذه المعادلة تعتبر حالة خاصة فعند التعويض عن س بأي عدد حقيقى فأن ص=" + y +
         "و هذه المعادلة لها عدد لا نهائى من الحلول و لايجاد احد هذه الحلول :";
}

std::string Spaces(size_t count) { return std::string(count, ' '); }

struct Boxes {
  std::string a, b, c, x;
};

// Holds everything one press can affect, so that a single run can be checked for both its text and
// its side effects.
struct Outcome {
  bool completed;
  std::vector<std::string> messages;
  int shown;
  std::vector<std::string> lines;  // empty: the window kept its old text
  std::string assumedX;
  bool previewShown;
};

// Uses a new window for each call, so the x that one solution writes into its box cannot reach the
// next case.
Outcome SolveTyped(const Boxes& boxes) {
  Window window;
  window.Type(kCoefficientA, boxes.a);
  window.Type(kCoefficientB, boxes.b);
  window.Type(kCoefficientC, boxes.c);
  window.Type(kAssumedXBox, boxes.x);
  // The marker text tells a window that was shown but never rewritten from one that received a
  // solution.
  window.fakes.solution.text = "previous";
  const bool completed = window.Click(kSolveButton);
  const auto& solution = window.fakes.solution;
  return {
      completed,
      window.fakes.messages.shown,
      solution.shown,
      solution.text == "previous" ? std::vector<std::string>{} : output::SplitLines(solution.text),
      window.Text(kAssumedXBox),
      window.model.Visible(kPreviewBox)};
}

struct Case {
  Boxes boxes;
  std::vector<std::string> body;  // the lines after the heading and the stars
  std::string assumedX;           // the assumed-x box afterwards
};

// For successful presses only: no message, the solution window shown exactly once and the preview
// still visible. The heading and stars are added here, so the cases list just what follows them.
void ExpectSolutions(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxes.a + " | " + c.boxes.b + " | " + c.boxes.c + " | " + c.boxes.x);
    const auto outcome = SolveTyped(c.boxes);
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(outcome.shown, 1);
    std::vector<std::string> lines = {kHeading, kStars};
    lines.insert(lines.end(), c.body.begin(), c.body.end());
    EXPECT_EQ(outcome.lines, lines);
    EXPECT_EQ(outcome.assumedX, c.assumedX);
    EXPECT_TRUE(outcome.previewShown);
  }
}

// Covers a and b both non-zero. A coefficient of 1 shortens the text: with a = 1 the line with the
// computed product disappears, and with b = 1 so does the division line. For 2, 2, 10 and 3 the
// product is 6, the remainder 10 - 6 = 4 and y = 4 / 2 = 2.
TEST(Linear2Solution, AssumedXTextLineByLine) {
  ExpectSolutions({
      {{"2", "2", "10", "3"},
       {"2س+(2)ص=10", kInfinitelyMany, "بفرض أن س =3", "اذا   2×3+(2)ص=10", "اذا   6+(2)ص=10",
        " اذا    2ص=10+(-6)", " اذا    2ص=4", "  بالقسمة على2       اذا  ص=2", kOneIs,
        Spaces(21) + "(3،   2)"},
       "3"},
      // The assumed x is written as read, so the pair satisfies the equation; y is rounded
      // to one decimal, -1.25 to the even -1.2.
      {{"2", "-2", "5", "1.25"},
       {"2س+(-2)ص=5", kInfinitelyMany, "بفرض أن س =1.25", "اذا   2×1.25+(-2)ص=5",
        "اذا   2.5+(-2)ص=5", " اذا    -2ص=5+(-2.5)", " اذا    -2ص=2.5",
        "  بالقسمة على-2       اذا  ص=-1.2", kOneIs, Spaces(21) + "(1.25،   -1.2)"},
       "1.25"},
      {{"1", "1", "5", "2"},
       {"س+ص=5", kInfinitelyMany, "بفرض أن س =2", "اذا   2+ص=5", " اذا    ص=5+(-2)", " اذا    ص=3",
        kOneIs, Spaces(21) + "(2،   3)"},
       "2"},
      {{"3", "1", "7", "2"},
       {"3س+ص=7", kInfinitelyMany, "بفرض أن س =2", "اذا   3×2+ص=7", "اذا   6+ص=7",
        " اذا    ص=7+(-6)", " اذا    ص=1", kOneIs, Spaces(21) + "(2،   1)"},
       "2"},
      {{"1", "4", "9", "1"},
       {"س+(4)ص=9", kInfinitelyMany, "بفرض أن س =1", "اذا   1+(4)ص=9", " اذا    4ص=9+(-1)",
        " اذا    4ص=8", "  بالقسمة على4       اذا  ص=2", kOneIs, Spaces(21) + "(1،   2)"},
       "1"},
      // -1 is not shortened.
      {{"-1", "-1", "3", "2"},
       {"-1س+(-1)ص=3", kInfinitelyMany, "بفرض أن س =2", "اذا   -1×2+(-1)ص=3", "اذا   -2+(-1)ص=3",
        " اذا    -1ص=3+(2)", " اذا    -1ص=5", "  بالقسمة على-1       اذا  ص=-5", kOneIs,
        Spaces(21) + "(2،   -5)"},
       "2"},
      {{"2", "4", "0", "1"},
       {"2س+(4)ص=0", kInfinitelyMany, "بفرض أن س =1", "اذا   2×1+(4)ص=0", "اذا   2+(4)ص=0",
        " اذا    4ص=0+(-2)", " اذا    4ص=-2", "  بالقسمة على4       اذا  ص=-0.5", kOneIs,
        Spaces(21) + "(1،   -0.5)"},
       "1"},
      // The box takes the number as read; the product and the rest are single precision.
      {{"3", "1", "1", " 0.10"},
       {"3س+ص=1", kInfinitelyMany, "بفرض أن س =0.1", "اذا   3×0.1+ص=1", "اذا   0.3+ص=1",
        " اذا    ص=1+(-0.3)", " اذا    ص=0.7", kOneIs, Spaces(21) + "(0.1،   0.7)"},
       "0.1"},
      {{"1", "1", "5", "1.23456789"},
       {"س+ص=5", kInfinitelyMany, "بفرض أن س =1.234568", "اذا   1.234568+ص=5",
        " اذا    ص=5+(-1.234568)", " اذا    ص=3.765432", kOneIs, Spaces(21) + "(1.234568،   3.8)"},
       "1.234568"},
      // The coefficients keep double precision.
      {{"0.333333333333333", "1", "1", "3"},
       {"0.333333333333333س+ص=1", kInfinitelyMany, "بفرض أن س =3", "اذا   0.333333333333333×3+ص=1",
        "اذا   1+ص=1", " اذا    ص=1+(-1)", " اذا    ص=0", kOneIs, Spaces(21) + "(3،   0)"},
       "3"},
  });
}

// Covers b = 0, -0 included, where the typed x is ignored and the box is overwritten with c / a to
// one decimal. With a = 1 the division line is left out, as in the first case.
TEST(Linear2Solution, XConstantTextTakesYZero) {
  ExpectSolutions({
      {{"1", "0", "4", "7"},
       {"س=4", XConstantSentence("4"), "اذا   س= 4", "بفرض أن ص= 0", kOneIsSpaced,
        Spaces(26) + "(4،  0)"},
       "4"},
      {{"2", "0", "5", "9"},
       {"2س=5", XConstantSentence("2.5"), "  2س=5     بالقسمة على2", "اذا   س= 2.5", "بفرض أن ص= 0",
        kOneIsSpaced, Spaces(26) + "(2.5،  0)"},
       "2.5"},
      // 1/3 is stored in single precision, then rounded; 0.25 rounds to the even 0.2.
      {{"3", "-0", "1", "0"},
       {"3س=1", XConstantSentence("0.3"), "  3س=1     بالقسمة على3", "اذا   س= 0.3", "بفرض أن ص= 0",
        kOneIsSpaced, Spaces(26) + "(0.3،  0)"},
       "0.3"},
      {{"-4", "0", "-1", "1"},
       {"-4س=-1", XConstantSentence("0.2"), "  -4س=-1     بالقسمة على-4", "اذا   س= 0.2",
        "بفرض أن ص= 0", kOneIsSpaced, Spaces(26) + "(0.2،  0)"},
       "0.2"},
  });
}

// Covers a = 0, where y = c / b is rounded to one decimal but x is not. The box is not rewritten,
// which the trailing space in \"2.75 \" makes visible.
TEST(Linear2Solution, YConstantTextTakesTheAssumedX) {
  ExpectSolutions({
      {{"0", "2", "5", "1"},
       {"  2ص=5", YConstantSentence("2.5"), "نفرض أن س=1", "اذا 2ص=5     بالقسمة على2",
        "اذا   ص=2.5", kOneIsSpaced, Spaces(16) + "(1،  2.5)"},
       "1"},
      {{"0", "1", "-3", "7"},
       {"  ص=-3", YConstantSentence("-3"), "نفرض أن س=7", "اذا   ص=-3", kOneIsSpaced,
        Spaces(16) + "(7،  -3)"},
       "7"},
      // The assumed x is not rounded here, and the box keeps its text.
      {{"0", "3", "1", "2.75 "},
       {"  3ص=1", YConstantSentence("0.3"), "نفرض أن س=2.75", "اذا 3ص=1     بالقسمة على3",
        "اذا   ص=0.3", kOneIsSpaced, Spaces(16) + "(2.75،  0.3)"},
       "2.75 "},
  });
}

// The order checked is a and b, then a = b = 0, then a blank assumed x, then showing the window,
// then c and x. Input with two faults shows which comes first: an unreadable c with a blank x asks
// for the x.
TEST(Linear2Solution, ChecksInOrderAndWhatStaysShown) {
  struct Failure {
    Boxes boxes;
    std::string message;
    int shown;  // the solution window was shown before the handler stopped
    bool previewShown = true;
  };
  // The number after each message separates the stages: 0 when the press stopped before the window
  // was shown, 1 when it stopped on c, on x or on a result out of range. With 2, 0, 5 and x, the
  // assumed x is converted although b = 0 would not use it.
  const Failure cases[] = {
      // No blank-mark test of its own: the blank mark fails conversion.
      {{" ", "1", "2", "1"}, kCheck, 0},
      {{"1", " ", "2", "1"}, kCheck, 0},
      {{"", "", "", ""}, kCheck, 0},
      {{"1", "2,5", "2", "1"}, kCheck, 0},
      {{"0", "0", "junk", " "}, kNoEquation, 0, false},
      {{"-0", "0.0", "5", "1"}, kNoEquation, 0, false},
      // The assumed x is asked for even where the text would not use it.
      {{"2", "0", "5", " "}, kAssumeX, 0},
      {{"0", "2", "5", " "}, kAssumeX, 0},
      {{"2", "3", "junk", " "}, kAssumeX, 0},
      // A bad constant or assumed x leaves the window shown with its old text.
      {{"2", "3", "junk", "1"}, kCheck, 1},
      {{"2", "3", " ", "1"}, kCheck, 1},
      {{"2", "3", "5", ""}, kCheck, 1},  // emptied by the clear button
      {{"2", "0", "5", "x"}, kCheck, 1},
      {{"2", "3", "5", "1e39"}, kCheck, 1},  // beyond single precision
      {{"1e-300", "0", "1e300", "1"}, kCheck, 1},
      {{"0", "1e-300", "1e300", "1"}, kCheck, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("[" + c.boxes.a + "] [" + c.boxes.b + "] [" + c.boxes.c + "] [" + c.boxes.x + "]");
    const auto outcome = SolveTyped(c.boxes);
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(outcome.shown, c.shown);
    // An empty list means the marker text is still there, so a failed press must not leave a
    // partly written solution.
    EXPECT_TRUE(outcome.lines.empty());
    // Holds for the overflowing b = 0 case as well, because the division is converted before the
    // box is written.
    EXPECT_EQ(outcome.assumedX, c.boxes.x);
    EXPECT_EQ(outcome.previewShown, c.previewShown);
  }
}

// Presses twice in one window, so it also covers what the first solution hands on to the second
// through the assumed-x box.
TEST(Linear2Solution, EachPressRewritesTheWholeTextAndLeavesTheGraphAlone) {
  Window window;
  window.form.Load(window.model, window.fakes.ports);
  // Drops whatever loading may have logged, so the check for an empty log below concerns the two
  // presses alone.
  window.fakes.host.log.clear();
  window.Type(kCoefficientA, "1");
  window.Type(kCoefficientB, "0");
  window.Type(kCoefficientC, "4");
  window.Type(kAssumedXBox, "9");
  EXPECT_TRUE(window.Click(kSolveButton));
  window.Type(kCoefficientB, "1");
  EXPECT_TRUE(window.Click(kSolveButton));
  const auto lines = output::SplitLines(window.fakes.solution.text);
  // Heading and stars take two lines and the text for a = b = 1 eight more. The size is asserted
  // first because the checks below index up to 9.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[2], "س+ص=4");
  // The first press wrote x = 4 into the box; the second assumes it.
  EXPECT_EQ(lines[4], "بفرض أن س =4");
  // The second press solves x + y = 4 with x = 4, so y = 4 - 4 = 0.
  EXPECT_EQ(lines[9], Spaces(21) + "(4،   0)");
  EXPECT_EQ(window.fakes.solution.shown, 2);
  EXPECT_TRUE(window.fakes.sheet.ops.empty());
  EXPECT_TRUE(window.fakes.host.log.empty());
  EXPECT_FALSE(window.model.Enabled(kProjectionsButton));
}

}  // namespace
}  // namespace zanbar::sections::linear2
