// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "entry/core/form_model.h"
#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/common/tests/exact_soundness.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/common/tests/random_box_numbers.h"
#include "sections/linear/core/linear_design.h"
#include "sections/linear/core/linear_solution.h"

namespace zanbar::sections::linear {
namespace {

constexpr const char* kBad = "عفوا ...يجب ادخال الاعداد بطريقة سليمة ";

using testing::kSingleDigits;
using testing::RandomNumber;
using testing::RandomPower;

// The boxes typed into a bare window, with no preview, and the handler's lines, or none when
// it stopped.
struct Solver {
  entry::FormModel form{EntryDesign()};
  testing::FakePorts fakes;

  std::vector<std::string> SolveTyped(const std::string& a, const std::string& b,
                                      const std::string& c) {
    form.SetText(kCoefficientA, a);
    form.SetText(kCoefficientB, b);
    form.SetText(kCoefficientC, c);
    fakes.solution.text.clear();
    fakes.messages.shown.clear();
    if (!Solve(form, fakes.ports)) return {};
    return output::SplitLines(fakes.solution.text);
  }
};

// The number between the last "=" of a line, or its "{", and what closes it.
long double LastValue(const std::string& line) {
  const auto from = line.find_last_of("={") + 1;
  return entry::ParseNumber(line.substr(from, line.find('}', from) - from));
}

// x printed to two decimals is sound when a·x + b − c is within what those decimals, and
// single precision, allow.
::testing::AssertionResult Satisfies(long double a, long double b, long double c, long double x) {
  const long double residual = a * x + b - c;
  const long double terms = std::abs(a * x) + std::abs(b) + std::abs(c);
  if (std::abs(residual) <= 0.005L * std::abs(a) + kSingleDigits * terms)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "x = " << static_cast<double>(x) << " leaves " << static_cast<double>(residual);
}

// Every answer satisfies a·x + b = c, and the c − b it writes is c − b; what single precision
// cannot hold ends in the error branch instead.
TEST(OneUnknownSoundness, EveryAnswerSatisfiesItsEquationOrTheErrorBranchSpeaks) {
  std::mt19937 random(20240611);
  Solver solver;
  int answered = 0;
  for (int i = 0; i < 2000; ++i) {
    const int power = RandomPower(random);
    const auto number = [&] { return RandomNumber(random, i % 2 ? RandomPower(random) : power); };
    std::string a = number();
    if (a == "0") a = "1";
    const std::string b = number(), c = number();
    SCOPED_TRACE(a + " | " + b + " | " + c);
    const auto lines = solver.SolveTyped(a, b, c);
    EXPECT_EQ(solver.fakes.messages.shown,
              lines.empty() ? std::vector<std::string>{kBad} : std::vector<std::string>{});
    if (lines.empty()) continue;
    ++answered;
    const long double A = entry::ParseNumber(a), B = entry::ParseNumber(b),
                      C = entry::ParseNumber(c);
    EXPECT_TRUE(Satisfies(A, B, C, LastValue(lines.back())));
    // "اذا  س=D" or "اذا  aس=D": a·x = c − b, written before the division.
    if (lines.size() >= 7) {
      const long double d = LastValue(lines[5]);
      EXPECT_LE(std::abs(d - (C - B)), kSingleDigits * (std::abs(B) + std::abs(C))) << lines[5];
    }
  }
  EXPECT_GT(answered, 1000);
}

// Read back exactly: x printed to two decimals holds (c − b) ÷ a within its rounding and single
// precision's digits, the constant moved over is −b, c + (−b) is the difference written, and x
// is that difference ÷ a; over school numbers and magnitudes from 1e-18 to 1e18.
TEST(OneUnknownSoundness, AnswerAndStepsHoldExactly) {
  using testing::kDouble;
  using testing::kSingle;
  using testing::kUnrounded;
  using testing::Within;
  testing::ProblemMaker maker(20270102);
  Solver solver;
  int answered = 0;
  for (int i = 0; i < 2000; ++i) {
    auto boxes = maker.Boxes(3);
    if (testing::ValueOf(boxes[0]) == 0) boxes[0] = i % 2 ? "1" : "-2.5";
    SCOPED_TRACE(boxes[0] + " | " + boxes[1] + " | " + boxes[2]);
    const auto lines = solver.SolveTyped(boxes[0], boxes[1], boxes[2]);
    if (lines.empty()) continue;
    ++answered;
    const testing::Exact a = testing::ValueOf(boxes[0]), b = testing::ValueOf(boxes[1]),
                         c = testing::ValueOf(boxes[2]);
    const std::string x = testing::NumberAfter(lines.back(), "{");
    EXPECT_TRUE(Within(x, 2, kSingle).Holds((c - b) / a)) << lines.back();
    std::string shownX = x;  // the value of x that comes before the set, where one does
    if (lines.size() == 6) shownX = testing::NumberAfter(lines[4], "س=");
    if (lines.size() == 9) shownX = testing::NumberAfter(lines[7], "س=");
    EXPECT_EQ(shownX, x) << output::JoinLines(lines);
    if (lines.size() == 6) {
      EXPECT_TRUE(Within(x, 2, kSingle).Holds(c / a)) << lines[4];
    }
    if (lines.size() == 7 || lines.size() == 9) {
      const auto moved = testing::NumbersIn(testing::After(lines[4], "س="));
      const std::string minusB = moved.at(1);
      const std::string difference = testing::NumberAfter(lines[5], "س=");
      const auto writtenDifference = Within(difference, kUnrounded, kSingle);
      EXPECT_TRUE(Within(minusB, kUnrounded, kSingle).Holds(-b)) << lines[4];
      EXPECT_TRUE(writtenDifference.Meets(Within(moved.at(0), kUnrounded, kDouble) +
                                          Within(minusB, kUnrounded, kSingle)))
          << lines[5];
      EXPECT_TRUE(Within(x, 2, kSingle).Meets(writtenDifference / testing::Point(a)))
          << lines[5] << " then " << x;
    }
  }
  EXPECT_GT(answered, 1500);
}

// c − b below single precision's normal range was written 0 and divided to 0:
// 1e-50·x + 1e-50 = 3e-50 answered x = 0. It is now out of range, as above that range.
TEST(OneUnknownSoundness, DifferenceBelowSinglePrecisionIsOutOfRange) {
  struct Case {
    std::string a, b, c, set;  // set: empty for the error branch
  };
  const Case cases[] = {
      {"1e-50", "1e-50", "3e-50", ""},  // was "اذا  1E-50س=0" and {0}
      {"1e-40", "0", "2e-40", ""},      // kept only a few of its digits
      {"3", "-1e-45", "0", ""},
      {"1e-30", "1e-30", "3e-30", "مجموعة الحل =  {2}"},
      {"1e-37", "-1e-37", "1e-37", "مجموعة الحل =  {2}"},
      {"1e-50", "2e-50", "2e-50", "مجموعة الحل =  {0}"},  // c − b is exactly 0
      {"1", "1e-50", "1", "مجموعة الحل =  {1}"},          // c − b is 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " | " + c.b + " | " + c.c);
    Solver solver;
    const auto lines = solver.SolveTyped(c.a, c.b, c.c);
    EXPECT_EQ(lines.empty() ? "" : lines.back(), c.set);
    EXPECT_EQ(solver.fakes.messages.shown,
              c.set.empty() ? std::vector<std::string>{kBad} : std::vector<std::string>{});
    // The error comes before the window opens, as for a difference too large.
    EXPECT_EQ(solver.fakes.solution.shown, c.set.empty() ? 0 : 1);
  }
}

}  // namespace
}  // namespace zanbar::sections::linear
