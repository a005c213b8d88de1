// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_solution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/core/solution_lines.h"
#include "sections/common/tests/section_window.h"
#include "sections/linear/core/linear_design.h"
#include "sections/linear/core/linear_form.h"

namespace zanbar::sections::linear {
namespace {

using testing::SectionWindow;

constexpr const char* kStars = "**************************";
constexpr const char* kMissing = "عفوا ..يجب ادخال جميع الثوابت";
constexpr const char* kZero = "عفوا .. يجب ان يكون معامل س  لا يساوى الصفر";
constexpr const char* kBad = "عفوا ...يجب ادخال الاعداد بطريقة سليمة ";

struct Outcome {
  bool completed;
  std::vector<std::string> messages;
  int shown;
  std::vector<std::string> lines;  // empty: the window's text was not replaced
};

Outcome SolveTyped(const std::string& a, const std::string& b, const std::string& c) {
  SectionWindow<LinearForm> window;
  window.Type(kCoefficientA, a);
  window.Type(kCoefficientB, b);
  window.Type(kCoefficientC, c);
  window.fakes.solution.text = "previous";
  const bool done = Solve(window.model, window.fakes.ports);
  const auto& solution = window.fakes.solution;
  return {
      done, window.fakes.messages.shown, solution.shown,
      solution.text == "previous" ? std::vector<std::string>{} : output::SplitLines(solution.text)};
}

TEST(LinearSolution, TheFourCasesLineByLine) {
  struct Case {
    std::string a, b, c;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"2",
       "0",
       "6",
       {"حل المعادلة 2س=6", kStars, "بما ان  2س=6", "بالقسمة على2", "اذا  س=3  ",
        "مجموعة الحل =  {3}"}},
      {"1",
       "3",
       "5",
       {"حل المعادلة س+(3)=5", kStars, "بما ان  س+(3)=5", "باضافة المعكوس الجمعى للعدد3",
        "اذا  س=5+(-3)", "اذا  س=2  ", "مجموعة الحل =  {2}"}},
      {"1", "0", "4", {"حل المعادلة س=4", kStars, "مجموعة الحل =  {4}"}},
      {"3",
       "1",
       "2",
       {"حل المعادلة 3س+(1)=2", kStars, "بما ان  3س+(1)=2", "باضافة المعكوس الجمعى للعدد1",
        "اذا  3س=2+(-1)", "اذا  3س=1  ", "بالقسمة على3", "اذا  س=0.33", "مجموعة الحل =  {0.33}"}},
      {"-2",
       "-3",
       "1",
       {"حل المعادلة -2س+(-3)=1", kStars, "بما ان  -2س+(-3)=1", "باضافة المعكوس الجمعى للعدد-3",
        "اذا  -2س=1+(3)", "اذا  -2س=4  ", "بالقسمة على-2", "اذا  س=-2", "مجموعة الحل =  {-2}"}},
      // q = 0.125 is halfway and goes to the even 0.12; 0.375 goes up to 0.38.
      {"8",
       "0",
       "1",
       {"حل المعادلة 8س=1", kStars, "بما ان  8س=1", "بالقسمة على8", "اذا  س=0.12  ",
        "مجموعة الحل =  {0.12}"}},
      {"8",
       "0",
       "3",
       {"حل المعادلة 8س=3", kStars, "بما ان  8س=3", "بالقسمة على8", "اذا  س=0.38  ",
        "مجموعة الحل =  {0.38}"}},
      // The box shows 2.50; the text writes the number.
      {"2.50",
       "0",
       "5",
       {"حل المعادلة 2.5س=5", kStars, "بما ان  2.5س=5", "بالقسمة على2.5", "اذا  س=2  ",
        "مجموعة الحل =  {2}"}},
      // 1.0 is a = 1; spaces around a number are ignored.
      {"1.0", " 0", "4 ", {"حل المعادلة س=4", kStars, "مجموعة الحل =  {4}"}},
      // d is single precision: 7 digits, while c keeps 15.
      {"1",
       "1",
       "1.33333333333333",
       {"حل المعادلة س+(1)=1.33333333333333", kStars, "بما ان  س+(1)=1.33333333333333",
        "باضافة المعكوس الجمعى للعدد1", "اذا  س=1.33333333333333+(-1)", "اذا  س=0.3333333  ",
        "مجموعة الحل =  {0.33}"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + ", " + c.b + ", " + c.c);
    const auto outcome = SolveTyped(c.a, c.b, c.c);
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(outcome.lines, c.lines);
  }
}

TEST(LinearSolution, ChecksInOrderAndWhatStaysShown) {
  struct Case {
    std::string a, b, c;
    std::string message;
    int shown;  // how often the solution window was shown before the handler stopped
  };
  const Case cases[] = {
      {" ", "1", "2", kMissing, 0},
      // The blank mark is checked before any conversion.
      {"x", " ", "1", kMissing, 0},
      {"2", "3", " ", kMissing, 0},
      // Boxes emptied by the clear button are not blank-marked: a conversion failure.
      {"", "", "", kBad, 0},
      {"two", "1", "2", kBad, 0},
      {"2,5", "1", "2", kBad, 0},
      // a = 0 is told before b and c are read.
      {"0", "junk", "", kZero, 0},
      {"-0", "1", "2", kZero, 0},
      {"2", "1", "junk", kBad, 0},
      // c − b leaves single precision before the window opens.
      {"2", "-1e300", "1e300", kBad, 0},
      {"2", "0", "1e39", kBad, 0},
      // d / a leaves single precision after the window was shown: it keeps its old text.
      {"1e-300", "0", "1", kBad, 1},
      // -b leaves single precision: likewise.
      {"2", "1e300", "1e300", kBad, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("[" + c.a + "] [" + c.b + "] [" + c.c + "]");
    const auto outcome = SolveTyped(c.a, c.b, c.c);
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(outcome.shown, c.shown);
    EXPECT_TRUE(outcome.lines.empty());
  }
}

TEST(LinearSolution, TheSolveButtonRunsIt) {
  SectionWindow<LinearForm> window;
  window.Type(kCoefficientA, "1");
  window.Type(kCoefficientB, "0");
  window.Type(kCoefficientC, "4");
  window.Click(kSolveButton);
  EXPECT_EQ(window.fakes.solution.shown, 1);
  EXPECT_EQ(window.fakes.solution.text,
            std::string("حل المعادلة س=4\r\n") + kStars + "\r\nمجموعة الحل =  {4}");
}

}  // namespace
}  // namespace zanbar::sections::linear
