// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "entry/core/form_model.h"
#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/common/tests/exact_soundness.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/common/tests/random_box_numbers.h"
#include "sections/linear2/core/linear2_design.h"
#include "sections/linear2/core/linear2_solution.h"

namespace zanbar::sections::linear2 {
namespace {

constexpr const char* kCheck = "يجب التأكد من ادخال البيانات بصورة سليمة";

using testing::kSingleDigits;
using testing::RandomNumber;
using testing::RandomPower;

struct Boxes {
  std::string a, b, c, x;
};

// The boxes typed into a bare window, with no preview, and the worked solution's lines, or
// none when the handler stopped.
struct Solver {
  entry::FormModel form{EntryDesign()};
  testing::FakePorts fakes;

  std::vector<std::string> SolveTyped(const Boxes& boxes) {
    form.SetText(kCoefficientA, boxes.a);
    form.SetText(kCoefficientB, boxes.b);
    form.SetText(kCoefficientC, boxes.c);
    form.SetText(kAssumedXBox, boxes.x);
    fakes.solution.text.clear();
    fakes.messages.shown.clear();
    if (!Solve(form, fakes.ports)) return {};
    return output::SplitLines(fakes.solution.text);
  }
};

// The pair "(x،  y)" the text ends with, read back.
std::pair<long double, long double> ClosingPair(const std::string& line) {
  const auto open = line.find('('), comma = line.find("،"), close = line.find(')');
  return {entry::ParseNumber(line.substr(open + 1, comma - open - 1)),
          entry::ParseNumber(line.substr(comma + std::string("،").size(),
                                         close - comma - std::string("،").size()))};
}

// A solution (x, y) is sound when a·x + b·y − c is within what its one-decimal rounding (of
// y, or of x when b = 0) and single precision allow.
::testing::AssertionResult Satisfies(const Boxes& boxes, long double x, long double y) {
  const long double a = entry::ParseNumber(boxes.a), b = entry::ParseNumber(boxes.b),
                    c = entry::ParseNumber(boxes.c);
  const long double residual = a * x + b * y - c;
  const long double terms = std::abs(a * x) + std::abs(b * y) + std::abs(c);
  const long double rounded = b == 0 ? std::abs(a) : std::abs(b);
  if (std::abs(residual) <= 0.05L * rounded + kSingleDigits * terms)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << static_cast<double>(x) << ", " << static_cast<double>(y) << ") leaves "
         << static_cast<double>(residual);
}

TEST(TwoUnknownSoundness, EverySolutionSatisfiesItsEquationOrTheErrorBranchSpeaks) {
  std::mt19937 random(20240611);
  Solver solver;
  int answered = 0;
  for (int i = 0; i < 1500; ++i) {
    const int power = RandomPower(random);
    const auto number = [&] { return RandomNumber(random, i % 2 ? RandomPower(random) : power); };
    Boxes boxes{number(), number(), number(),
                RandomNumber(random, i % 2 ? RandomPower(random) : 0)};
    if (boxes.a == "0" && boxes.b == "0") boxes.b = "1";
    SCOPED_TRACE(boxes.a + " | " + boxes.b + " | " + boxes.c + " | x = " + boxes.x);
    const auto lines = solver.SolveTyped(boxes);
    EXPECT_EQ(solver.fakes.messages.shown,
              lines.empty() ? std::vector<std::string>{kCheck} : std::vector<std::string>{});
    if (lines.empty()) continue;
    ++answered;
    const auto [x, y] = ClosingPair(lines.back());
    EXPECT_TRUE(Satisfies(boxes, x, y)) << lines.back();
  }
  EXPECT_GT(answered, 750);
}

// Read back exactly: the solution printed satisfies a·x + b·y = c within the rounding of both
// its numbers, and of the assumed-x text each step follows from the one before: −a·x from x,
// c + (−a·x) written, and y that ÷ b; over school numbers and magnitudes from 1e-18 to 1e18.
TEST(TwoUnknownSoundness, SolutionAndStepsHoldExactly) {
  using testing::kSingle;
  using testing::kUnrounded;
  using testing::Point;
  using testing::Within;
  testing::ProblemMaker maker(20270102);
  Solver solver;
  int answered = 0, assumed = 0;
  for (int i = 0; i < 2000; ++i) {
    const auto coefficients = maker.Boxes(3);
    Boxes boxes{coefficients[0], coefficients[1], coefficients[2],
                i % 2 ? maker.Boxes(1)[0] : std::to_string(maker.Between(-50, 50) / 10.0)};
    const testing::Exact a = testing::ValueOf(boxes.a), b = testing::ValueOf(boxes.b),
                         c = testing::ValueOf(boxes.c);
    if (a == 0 && b == 0) continue;
    SCOPED_TRACE(boxes.a + " | " + boxes.b + " | " + boxes.c + " | x = " + boxes.x);
    const auto lines = solver.SolveTyped(boxes);
    if (lines.empty()) continue;
    ++answered;
    const auto pair = testing::NumbersIn(testing::After(lines.back(), "("));
    const auto x = Within(pair.at(0), 1, kSingle), y = Within(pair.at(1), 1, kSingle);
    EXPECT_TRUE((x * Point(a) + y * Point(b)).Holds(c)) << lines.back();
    if (a == 0 || b == 0) continue;
    ++assumed;
    std::vector<std::string> sides;  // " اذا    bص=c+(−P)" and " اذا    bص=c − P"
    for (const auto& line : lines)
      if (line.rfind(" اذا    ", 0) == 0) sides.push_back(testing::After(line, "ص="));
    ASSERT_EQ(sides.size(), 2u) << output::JoinLines(lines);
    const auto moved = testing::NumbersIn(sides[0]);
    const auto minusProduct = Within(moved.at(1), kUnrounded, kSingle);
    const auto remainder = Within(testing::NumbersIn(sides[1]).at(0), kUnrounded, kSingle);
    EXPECT_TRUE(minusProduct.Meets(-(x * Point(a)))) << sides[0];
    EXPECT_TRUE(remainder.Meets(Within(moved.at(0), kUnrounded) + minusProduct)) << sides[1];
    EXPECT_TRUE(y.Meets(b == 1 ? remainder : remainder / Point(b))) << sides[1] << " then y";
  }
  EXPECT_GT(answered, 1500);
  EXPECT_GT(assumed, 1000);
}

// c − a·x below single precision's normal range was written 0 and divided to y = 0:
// 1e-50·x + 1e-50·y = 3e-50 with x = 1 answered (1، 0). It is now out of range, as above.
// A tiny a·x beside an ordinary c still answers.
TEST(TwoUnknownSoundness, RemainderBelowSinglePrecisionIsOutOfRange) {
  struct Case {
    Boxes boxes;
    std::string pair;  // empty for the error branch
  };
  const Case cases[] = {
      {{"1e-50", "1e-50", "3e-50", "1"}, ""},
      {{"1e-40", "1e-40", "3e-40", "1"}, ""},  // kept only a few of its digits
      // a·x = 6.06e-48 became 0 in single precision, and c − a·x with it: y was 0, not −9.4.
      {{"5.09e-24", "6.43e-49", "0", "1.19e-24"}, ""},
      {{"1e-30", "1e-30", "3e-30", "1"}, std::string(21, ' ') + "(1،   2)"},
      {{"1e-50", "1", "3", "1"}, std::string(21, ' ') + "(1،   3)"},  // c − a·x is 3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxes.a + " | " + c.boxes.b + " | " + c.boxes.c + " | x = " + c.boxes.x);
    Solver solver;
    const auto lines = solver.SolveTyped(c.boxes);
    EXPECT_EQ(lines.empty() ? "" : lines.back(), c.pair);
    EXPECT_EQ(solver.fakes.messages.shown,
              c.pair.empty() ? std::vector<std::string>{kCheck} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace zanbar::sections::linear2
