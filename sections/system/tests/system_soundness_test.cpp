// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/core/solution_lines.h"
#include "sections/common/tests/exact_soundness.h"
#include "sections/common/tests/section_window.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_form.h"

namespace zanbar::sections::system {
namespace {

using testing::Exact;
using testing::kDouble;
using testing::kSingle;
using testing::kUnrounded;
using testing::NumberAfter;
using testing::NumbersIn;
using testing::Point;
using testing::Span;
using testing::ValueOf;
using testing::Within;

constexpr const char* kAdding = "_________________  بالجمع ";

// The six coefficients exactly, as typed.
struct System {
  Exact a1, b1, c1, a2, b2, c2;
};

// What the two buttons left: the worked solution's lines and the solution-set box.
struct Answers {
  std::vector<std::string> lines;
  std::string graphSet;
};

Answers SolveAndDraw(const std::vector<std::string>& boxes) {
  testing::SectionWindow<SystemForm> window;
  for (size_t i = 0; i < boxes.size(); ++i) window.Type(kCoefficientBoxes[i], boxes[i]);
  Answers answers;
  if (window.Click(kSolveButton)) answers.lines = output::SplitLines(window.fakes.solution.text);
  if (window.Click(kGraphButton)) answers.graphSet = window.Text(kSolutionSetBox);
  return answers;
}

// x and y of "{(x،  y)}" at the end of a line.
std::pair<std::string, std::string> PairIn(const std::string& line) {
  const auto numbers = NumbersIn(testing::After(line, "{("));
  return {numbers.at(0), numbers.at(1)};
}

// Records each step that does not follow, with its lines.
struct Steps {
  const std::vector<std::string>& lines;
  std::vector<std::string> failures;

  void Expect(bool follows, size_t line, const char* what) {
    if (!follows) failures.push_back(std::string(what) + " at line " + std::to_string(line + 1));
  }
};

// From "a·x + (b)×(y) = c" at line `from` down to "a·x = c − b·y": each number follows from
// the one before within the rounding of both. The x term is returned.
std::string Substitution(Steps& steps, size_t from, const Exact& b, const Exact& c,
                         const std::string& y, int digits) {
  const auto& lines = steps.lines;
  const std::string yTerm = NumberAfter(lines.at(from + 1), "+(");
  steps.Expect(Within(yTerm, 1, digits).Meets(Within(y, 1) * Point(b)), from + 1, "b·y");
  const std::string minusYTerm = NumberAfter(lines.at(from + 2), "+(");
  steps.Expect(Within(minusYTerm, 1, digits).Meets(-Within(yTerm, 1, digits)), from + 2, "−b·y");
  const std::string xTerm = NumberAfter(lines.at(from + 3), "س=");
  steps.Expect(Within(xTerm, 1, digits).Meets(Within(minusYTerm, 1, digits) + Point(c)), from + 3,
               "c − b·y");
  return xTerm;
}

// x divided from the x term printed before it: within x's rounding of that very number's
// quotient (the x term's own rounding does not count, only its last digits).
void DividedFrom(Steps& steps, size_t line, const std::string& x, const std::string& dividend,
                 const Exact& divisor, int digits) {
  steps.Expect(Within(x, 1, digits).Meets(Within(dividend, kUnrounded, digits) / Point(divisor)),
               line, "x from the line before");
}

// The steps of the elimination texts: the multiplied equations, their sum, y, and the
// substitution into the first equation.
void EliminationSteps(Steps& steps, const System& s) {
  const auto& lines = steps.lines;
  const size_t adding =
      static_cast<size_t>(std::find(lines.begin(), lines.end(), kAdding) - lines.begin());
  ASSERT_LT(adding + 8, lines.size());
  const auto sum = NumbersIn(lines[adding + 1]);
  const std::string yCoefficient = sum.at(1), rightSide = sum.at(2);
  if (adding == 3) {  // added as they stand
    steps.Expect(Within(yCoefficient, kUnrounded).Holds(s.b1 + s.b2), adding + 1, "b1 + b2");
    steps.Expect(Within(rightSide, kUnrounded).Holds(s.c1 + s.c2), adding + 1, "c1 + c2");
  } else {
    const auto first = NumbersIn(lines[adding - 2]), second = NumbersIn(lines[adding - 1]);
    const auto multipliers = NumbersIn(lines[3]);
    const std::string secondMultiplier =
        lines[3].find("فى 1 ينتج") != std::string::npos ? "1" : multipliers.at(1);
    const Exact equations[2][3] = {{s.a1, s.b1, s.c1}, {s.a2, s.b2, s.c2}};
    for (int k = 0; k < 3; ++k) {
      steps.Expect(Within(first.at(k), kUnrounded)
                       .Meets(Within(multipliers.at(0), kUnrounded) * Point(equations[0][k])),
                   adding - 2, "first equation multiplied");
      steps.Expect(Within(second.at(k), kUnrounded)
                       .Meets(Within(secondMultiplier, kUnrounded) * Point(equations[1][k])),
                   adding - 1, "second equation multiplied");
    }
    const auto added = [&](int k) {
      return Within(first.at(k), kUnrounded) + Within(second.at(k), kUnrounded);
    };
    steps.Expect(added(0).Holds(0), adding, "x gone");
    steps.Expect(added(1).Meets(Within(yCoefficient, kUnrounded)), adding + 1, "y terms added");
    steps.Expect(added(2).Meets(Within(rightSide, kUnrounded)), adding + 1, "sides added");
  }
  const std::string y = NumberAfter(lines[adding + 2], "ص=");
  steps.Expect(Within(y, 1).Meets(Within(rightSide, kUnrounded) / Within(yCoefficient, kUnrounded)),
               adding + 2, "y from the sum");
  const std::string xTerm = Substitution(steps, adding + 4, s.b1, s.c1, y, kDouble);
  const std::string& division = lines[adding + 8];
  if (division.find("بالقسمة على") != std::string::npos)
    DividedFrom(steps, adding + 8, NumberAfter(division, "س="), xTerm, s.a1, kDouble);
  else  // a1 = 1: the x term is x
    steps.Expect(xTerm == PairIn(lines.back()).first, adding + 7, "x");
}

// The texts that solve one equation alone first.
void SubstitutionSteps(Steps& steps, const System& s) {
  const auto& lines = steps.lines;
  const bool firstGivesY = lines[1].find("س") == std::string::npos;
  const bool aloneEach = lines.size() == 8;
  if (aloneEach) {
    const bool firstGivesX = !firstGivesY;
    const std::string first = NumberAfter(lines[4], firstGivesX ? "س=" : "ص=");
    const std::string second = NumberAfter(lines[6], firstGivesX ? "ص=" : "س=");
    steps.Expect(Within(first, 1).Holds(firstGivesX ? s.c1 / s.a1 : s.c1 / s.b1), 4, "first");
    steps.Expect(Within(second, 1).Holds(firstGivesX ? s.c2 / s.b2 : s.c2 / s.a2), 6, "second");
    return;
  }
  // y from one equation, then put into the other: single precision into the first.
  const std::string y = NumberAfter(lines[4], "ص=");
  steps.Expect(Within(y, 1).Holds(firstGivesY ? s.c1 / s.b1 : s.c2 / s.b2), 4, "y");
  const int digits = firstGivesY ? kDouble : kSingle;
  const Exact a = firstGivesY ? s.a2 : s.a1, b = firstGivesY ? s.b2 : s.b1;
  const Exact c = firstGivesY ? s.c2 : s.c1;
  const std::string xTerm = Substitution(steps, 6, b, c, y, digits);
  DividedFrom(steps, 10, NumberAfter(lines[10], "س="), xTerm, a, digits);
}

struct Tally {
  int answered = 0, verdicts = 0, graphsCompared = 0;
};

void ExpectSound(const std::vector<std::string>& boxes, Tally& tally) {
  const Answers answers = SolveAndDraw(boxes);
  const auto& lines = answers.lines;
  if (lines.empty()) return;  // stopped on a check or out of range
  const System s{ValueOf(boxes[0]), ValueOf(boxes[1]), ValueOf(boxes[2]),
                 ValueOf(boxes[3]), ValueOf(boxes[4]), ValueOf(boxes[5])};
  const Exact determinant = s.a1 * s.b2 - s.a2 * s.b1;
  ++tally.answered;
  if (lines.size() == 1) {
    ++tally.verdicts;
    const bool coincident = s.b1 * s.c2 == s.c1 * s.b2 && s.a1 * s.c2 == s.a2 * s.c1;
    EXPECT_EQ(determinant, 0) << lines[0];
    EXPECT_EQ(lines[0].find("منطبقين") != std::string::npos, coincident) << lines[0];
    return;
  }
  ASSERT_NE(determinant, 0) << lines.back();
  const Exact x = (s.c1 * s.b2 - s.b1 * s.c2) / determinant;
  const Exact y = (s.a1 * s.c2 - s.a2 * s.c1) / determinant;
  Steps steps{lines, {}};
  const bool eliminates = std::find(lines.begin(), lines.end(), kAdding) != lines.end();
  // Only the substitution into the first equation is held in single precision.
  const bool single = !eliminates && lines.size() == 12 && lines[1].find("س") != std::string::npos;
  const auto [shownX, shownY] = PairIn(lines.back());
  EXPECT_TRUE(Within(shownX, 1, single ? kSingle : kDouble).Holds(x) && Within(shownY, 1).Holds(y))
      << lines.back() << " for (" << x.get_d() << ", " << y.get_d() << ")";
  if (eliminates)
    EliminationSteps(steps, s);
  else
    SubstitutionSteps(steps, s);
  for (const auto& failure : steps.failures)
    ADD_FAILURE() << failure << ": " << output::JoinLines(lines);
  // The graph's box states the same point, in single precision.
  if (answers.graphSet.rfind("{(", 0) == 0) {
    ++tally.graphsCompared;
    const auto [graphX, graphY] = PairIn(answers.graphSet);
    EXPECT_TRUE(Within(graphX, 1, kSingle).Holds(x) && Within(graphY, 1, kSingle).Holds(y))
        << answers.graphSet;
    // Where a single's seven digits hold one decimal, both write the same rounding.
    const Exact seventhDigit = testing::TenTo(5);
    if (abs(ValueOf(shownX)) < seventhDigit && abs(ValueOf(shownY)) < seventhDigit) {
      EXPECT_EQ(answers.graphSet, "{(" + shownX + "،  " + shownY + ")}") << lines.back();
    }
  }
}

// Every answer of the worked solution is the true meeting point within its rounding, every step
// follows from the numbers printed before it, and the graph's solution set agrees; over school
// numbers and magnitudes from 1e-18 to 1e18, decimals, negatives and zeros.
TEST(SystemSoundness, AnswersAndStepsHoldExactly) {
  testing::ProblemMaker maker(20270102);
  Tally tally;
  for (int i = 0; i < 1500; ++i) {
    const auto boxes = maker.Boxes(6);
    SCOPED_TRACE(boxes[0] + " " + boxes[1] + " " + boxes[2] + " | " + boxes[3] + " " + boxes[4] +
                 " " + boxes[5]);
    ExpectSound(boxes, tally);
  }
  // The sweep reaches the answers, both verdicts and the graph, not only the checks.
  EXPECT_GT(tally.answered, 1300);
  EXPECT_GT(tally.verdicts, 10);
  EXPECT_GT(tally.graphsCompared, 1200);
}

// A coordinate halfway between two tenths goes to the even one in both answers, however the
// typed decimals round in binary: each point worked out by hand.
TEST(SystemSoundness, HalvesGoToEvenInTheGraphAndTheWorkedSolutionAlike) {
  struct Case {
    std::vector<std::string> boxes;
    std::string x, y;
  };
  const Case cases[] = {
      {{"2", "0", "0.7", "0", "1", "1"}, "0.4", "1"},           // x = 0.35
      {{"5", "-12", "-0.1", "-2", "6", "4.3"}, "8.5", "3.6"},   // y = 21.3 / 6 = 3.55
      {{"-9", "-2", "-6", "3", "-0", "7.9"}, "2.6", "-8.8"},    // y = −17.7 / 2 = −8.85
      {{"6", "-6", "7.5", "0", "7", "-2.1"}, "1", "-0.3"},      // x = 5.7 / 6 = 0.95
      {{"0.4", "0", "-0.5", "9.4", "-5", "-12"}, "-1.2", "0"},  // y = 0.25 / 5 = 0.05
      {{"1e-17", "1", "1", "1", "1", "3"}, "2", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxes[0] + " " + c.boxes[1] + " " + c.boxes[2] + " | " + c.boxes[3] + " " +
                 c.boxes[4] + " " + c.boxes[5]);
    const Answers answers = SolveAndDraw(c.boxes);
    ASSERT_FALSE(answers.lines.empty());
    EXPECT_EQ(answers.lines.back(), " اذا  مجموعة الحل = {(" + c.x + "،  " + c.y + ")}");
    EXPECT_EQ(answers.graphSet, "{(" + c.x + "،  " + c.y + ")}");
  }
}

}  // namespace
}  // namespace zanbar::sections::system
