// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/core/solution_lines.h"
#include "sections/common/tests/exact_soundness.h"
#include "sections/common/tests/section_window.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_form.h"

namespace zanbar::sections::quadratic {
namespace {

using testing::Exact;
using testing::NumberAfter;
using testing::NumbersIn;
using testing::Point;
using testing::Span;
using testing::ValueOf;
using testing::Within;

struct Equation {
  Exact a, b, c;

  // The sign of a·x² + b·x + c.
  int SignAt(const Exact& x) const { return sgn(Exact(a * x * x + b * x + c)); }
};

// How many roots of a·x² + b·x + c = 0 the range holds, a double root counted twice: from the
// signs at its ends (negative, once the sign of a is taken out, between the two roots) and
// where the vertex lies.
int RootsIn(const Equation& e, const Span& range) {
  const Exact discriminant = e.b * e.b - 4 * e.a * e.c;
  if (discriminant < 0) return 0;
  const Exact vertex = -e.b / (2 * e.a);
  if (discriminant == 0) return range.Holds(vertex) ? 2 : 0;
  const int sign = sgn(e.a);
  const int low = e.SignAt(range.low) * sign, high = e.SignAt(range.high) * sign;
  const int atEnds = (low == 0 ? 1 : 0) + (high == 0 ? 1 : 0);
  if (low * high < 0) return 1;
  if (low > 0 && high > 0) return range.low < vertex && vertex < range.high ? 2 : 0;
  if (low < 0 && high < 0) return 0;
  // An end is a root; the other root lies inside where the vertex does, towards the other end.
  if (low == 0 && high > 0) return atEnds + (vertex > range.low ? 1 : 0);
  if (high == 0 && low > 0) return atEnds + (vertex < range.high ? 1 : 0);
  return atEnds;
}

Span Hull(const Span& one, const Span& other) {
  return {std::min(one.low, other.low), std::max(one.high, other.high)};
}

std::vector<std::string> Solved(const std::vector<std::string>& boxes) {
  testing::SectionWindow<QuadraticForm> window;
  window.Type(kCoefficientA, boxes[0]);
  window.Type(kCoefficientB, boxes[1]);
  window.Type(kCoefficientC, boxes[2]);
  if (!window.Click(kSolveButton) || window.fakes.solution.text.empty()) return {};
  return output::SplitLines(window.fakes.solution.text);
}

// The failures of one text's steps.
std::vector<std::string> StepFailures(const Equation& e, const std::vector<std::string>& lines) {
  std::vector<std::string> failures;
  const auto expect = [&](bool follows, size_t line, const char* what) {
    if (!follows) failures.push_back(std::string(what) + " at line " + std::to_string(line + 1));
  };
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    // (x + n1)(x + n2) = 0 from x² + p·x + q = 0: n1 + n2 is p and n1·n2 is q, within rounding.
    if (line.find("(س+(") != std::string::npos && line.find("))(س+(") != std::string::npos) {
      const auto factors = NumbersIn(line);
      const Span first = Within(factors.at(0), 1), second = Within(factors.at(1), 1);
      Span p = Point(e.b), q = Point(e.c);
      const bool divided = lines[i - 1].find("  اذا  س2+(") == 0;
      if (divided) {
        const auto quotients = NumbersIn(testing::After(lines[i - 1], "س2+("));
        p = Within(quotients.at(0), 1);
        q = Within(quotients.at(1), 1);
        expect(p.Holds(e.b / e.a) && q.Holds(e.c / e.a), i - 1, "divided by a");
      }
      expect((first + second).Meets(p) && (first * second).Meets(q), i, "factors");
    }
    // x² = k, then x = ±√k: the root of that very k (known to its last digit) within the
    // roots' rounding.
    if (line.find("اذا  س2=") != std::string::npos) {
      const std::string k = NumberAfter(line, "س2=");
      expect(Within(k, 1).Holds(-e.c / e.a), i, "x² alone");
      const std::string& roots = lines.at(i + 2);  // "x = s1 or x = s2": s1
      const Span root = Within(NumbersIn(roots.substr(roots.find("س="))).at(0), 1);
      const Exact low = root.low > 0 ? root.low : Exact(0);
      expect(Within(k, testing::kUnrounded).Meets({low * low, root.high * root.high}), i + 2,
             "the root of the line before");
    }
    // x(x + p) = 0, then x = 0 or x = −p.
    if (line.find("س(س+(") != std::string::npos) {
      const std::string p = NumberAfter(line, "س(س+(");
      expect(Within(p, 1).Holds(e.b / e.a), i, "divided by a");
      expect(Within(NumberAfter(lines.at(i + 1), "أو"), 1).Meets(-Within(p, 1)), i + 1,
             "the other factor");
    }
  }
  return failures;
}

// Every root printed holds a true root within its rounding, every true root is printed, and each
// step follows from the numbers printed before it; over school numbers and magnitudes from
// 1e-18 to 1e18, decimals, negatives and zeros, and the a·x² + c = 0 texts on their own.
TEST(QuadraticSoundness, RootsAndStepsHoldExactly) {
  testing::ProblemMaker maker(20270102);
  int answered = 0, empty = 0, rootTexts = 0;
  for (int i = 0; i < 2000; ++i) {
    auto boxes = maker.Boxes(3);
    if (i % 4 == 0) boxes[1] = "0";  // the texts of x² = −c/a
    SCOPED_TRACE(boxes[0] + " | " + boxes[1] + " | " + boxes[2]);
    const auto lines = Solved(boxes);
    if (lines.empty()) continue;  // a = 0 or out of range: the error branch
    ++answered;
    const Equation e{ValueOf(boxes[0]), ValueOf(boxes[1]), ValueOf(boxes[2])};
    const Exact discriminant = e.b * e.b - 4 * e.a * e.c;
    if (lines.size() == 1) {
      ++empty;
      EXPECT_LT(discriminant, 0) << lines[0];
      continue;
    }
    ASSERT_GE(discriminant, 0) << lines.back();
    const auto set = NumbersIn(testing::After(lines.back(), "{"));
    ASSERT_FALSE(set.empty()) << lines.back();
    for (const auto& root : set)
      EXPECT_GT(RootsIn(e, Within(root, 1)), 0) << root << " in " << lines.back();
    // Both roots are printed: one each in two ranges apart, or both in one.
    const Span first = Within(set.front(), 1), last = Within(set.back(), 1);
    if (set.size() == 2 && !first.Meets(last))
      EXPECT_EQ(RootsIn(e, first) + RootsIn(e, last), 2) << lines.back();
    else
      EXPECT_EQ(RootsIn(e, Hull(first, last)), 2) << lines.back();
    if (lines.size() >= 8 && lines[7].find("بايجاد") != std::string::npos) ++rootTexts;
    for (const auto& failure : StepFailures(e, lines))
      ADD_FAILURE() << failure << ": " << output::JoinLines(lines);
  }
  EXPECT_GT(answered, 1500);
  EXPECT_GT(empty, 100);
  EXPECT_GT(rootTexts, 100);
}

}  // namespace
}  // namespace zanbar::sections::quadratic
