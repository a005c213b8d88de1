// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/rounding.h"

#include <set>

namespace zanbar::check::detail {
namespace {

// Every corner is tried: 2ⁿ of them for n rounded numbers, each costing a pass over the line.
// A line with more is judged on its numbers as written: that may refuse a line rounding would
// excuse, never excuse a wrong one.
constexpr size_t kMostRoundedNumbers = 6;

// A half-width or the rounded mark decides first, even for a whole or given number. Otherwise only
// decimals not marked as given count as rounded.
bool IsRounded(const ParsedLine& line, int number) {
  const WrittenNumber& written = line.numbers[static_cast<size_t>(number)];
  if (written.halfWidth || written.rounded) return true;
  return written.decimals > 0 && !written.given;
}

// Whether every rounded number of the expression changes it monotonically: none is squared
// or divides (`underNonlinear`: the expression is itself squared or a divisor).
bool MonotoneInRoundedNumbers(const Expression& expression, const ParsedLine& line,
                              bool underNonlinear = false) {
  if (expression.kind == Expression::Kind::Number)
    return !underNonlinear || !IsRounded(line, expression.number);
  for (size_t index = 0; index < expression.operands.size(); ++index) {
    // Once set, the flag holds for everything beneath. Corners would mislead there: a number
    // between -0.5 and 0.5 squares to 0.25 at both ends, yet to 0 in the middle. Only the divisor,
    // operand 1, is affected in a division, so 0.33/2 passes and 2/0.33 does not.
    const bool nonlinear = underNonlinear || expression.kind == Expression::Kind::Square ||
                           expression.kind == Expression::Kind::Root ||
                           (expression.kind == Expression::Kind::Divide && index == 1);
    if (!MonotoneInRoundedNumbers(expression.operands[index], line, nonlinear)) return false;
  }
  return true;
}

}  // namespace

// Empty corners can mean no rounded number, too many, or one that is squared, under a root or a
// divisor. Callers can't tell these apart and should fall back on the numbers as written.
Corners CornersOf(const ParsedLine& line, const std::vector<const Expression*>& expressions) {
  std::vector<int> numbers;
  for (const Expression* expression : expressions) {
    if (!MonotoneInRoundedNumbers(*expression, line)) return {};
    CollectNumbers(*expression, numbers);
  }
  std::vector<Corners::RoundedNumber> rounded;
  for (int number : numbers) {
    if (!IsRounded(line, number)) continue;
    const WrittenNumber& written = line.numbers[static_cast<size_t>(number)];
    // With a half-width of 0.005, 0.33 spans 0.325 to 0.335.
    const Rational half = written.halfWidth ? *written.halfWidth : HalfUnit(written.decimals);
    rounded.push_back({static_cast<size_t>(number), written.value - half, written.value + half});
  }
  if (rounded.size() > kMostRoundedNumbers) return {};
  return {WrittenValues(line), std::move(rounded)};
}

// The empty case must return first, since RangeOver dereferences a range that only a visited
// corner fills. It gives a range of zero width, so comparing with it is an exact test.
Range ValueRange(const ParsedLine& line, const Expression& expression) {
  const Corners corners = CornersOf(line, {&expression});
  if (corners.empty()) {
    const Rational value = PolyOf(expression, WrittenValues(line)).Constant();
    return {value, value};
  }
  return RangeOver(
      corners, [&](const NumberValues& values) { return PolyOf(expression, values).Constant(); });
}

// The pointers lead into the statement, which must outlive them and keep its groups and elements
// unchanged meanwhile.
std::vector<const Expression*> ExpressionsOf(const Statement& statement) {
  std::vector<const Expression*> expressions;
  for (const auto& group : statement.groups)
    for (const auto& equation : group)
      expressions.insert(expressions.end(), {&equation.left, &equation.right});
  for (const auto& element : statement.elements)
    for (const auto& value : element) expressions.push_back(&value);
  return expressions;
}

// True does not promise corners: a squared rounded number, or a seventh one, counts here though
// CornersOf returns none.
bool HasRoundedNumber(const ParsedLine& line, const std::vector<const Expression*>& expressions) {
  std::vector<int> numbers;
  for (const Expression* expression : expressions) CollectNumbers(*expression, numbers);
  return std::any_of(numbers.begin(), numbers.end(),
                     [&](int number) { return IsRounded(line, number); });
}

bool HasRoundedNumber(const ParsedLine& line, const Statement& statement) {
  return HasRoundedNumber(line, ExpressionsOf(statement));
}

// An empty list means no real root, while nullopt means the degree is neither one nor two. Two
// intervals come in ascending order, and their positions are the root numbers used below.
std::optional<std::vector<RootInterval>> IsolatedRoots(const OneUnknownPoly& equation) {
  if (Degree(equation) == 1) {
    const Rational root = -equation[0] / equation[1];
    return std::vector<RootInterval>{{root, root}};
  }
  if (Degree(equation) != 2) return std::nullopt;
  const Rational discriminant = equation[1] * equation[1] - 4 * equation[2] * equation[0];
  const Rational vertex = -equation[1] / (2 * equation[2]);
  if (discriminant < 0) return std::vector<RootInterval>{};
  if (discriminant == 0) return std::vector<RootInterval>{{vertex, vertex}};
  // No root lies beyond this bound, and the vertex separates the two. For x²-5x+6 the bound is 1 +
  // 6 = 7 and the vertex 2.5, giving -7 to 2.5 around root 2 and 2.5 to 7 around root 3.
  const Rational bound =
      1 + std::max(abs(equation[0] / equation[2]), abs(equation[1] / equation[2]));
  return std::vector<RootInterval>{{-bound, vertex}, {vertex, bound}};
}

namespace {

// For each range, the roots it may be; nullopt when one may be none.
std::optional<std::vector<std::vector<size_t>>> Candidates(const OneUnknownPoly& equation,
                                                           const std::vector<RootInterval>& roots,
                                                           const std::vector<Range>& ranges) {
  std::vector<std::vector<size_t>> candidates;
  for (const auto& range : ranges) {
    std::vector<size_t> rootsInRange;
    for (size_t root = 0; root < roots.size(); ++root) {
      // When the range and the interval don't meet, low ends up above high, and the count is
      // relied on to be zero. A range of 1.95 to 2.05 meets only the first interval above.
      const Rational low = std::max(range.low, roots[root].low),
                     high = std::min(range.high, roots[root].high);
      if (RealRootsBetween(equation, low, high) > 0) rootsInRange.push_back(root);
    }
    if (rootsInRange.empty()) return std::nullopt;
    candidates.push_back(std::move(rootsInRange));
  }
  return candidates;
}

}  // namespace

// Collects every root each range may be, without making a range choose, so one wide range can
// report both roots.
std::optional<std::set<size_t>> RootsHeld(const OneUnknownPoly& equation,
                                          const std::vector<RootInterval>& roots,
                                          const std::vector<Range>& ranges) {
  const auto candidates = Candidates(equation, roots, ranges);
  if (!candidates) return std::nullopt;
  std::set<size_t> held;
  for (const auto& rootsInRange : *candidates)
    held.insert(rootsInRange.begin(), rootsInRange.end());
  return held;
}

// Stricter than RootsHeld: each range stands for one root at a time, so a single wide range never
// covers two. Several ranges may share a root. With no ranges, the answer is true only if there
// are no roots.
bool RangesCoverRoots(const OneUnknownPoly& equation, const std::vector<RootInterval>& roots,
                      const std::vector<Range>& ranges) {
  const auto found = Candidates(equation, roots, ranges);
  if (!found) return false;
  const std::vector<std::vector<size_t>>& candidates = *found;
  // Few ranges and at most two roots: try every choice, counting through them like an odometer.
  std::vector<size_t> choice(candidates.size(), 0);
  for (;;) {
    std::set<size_t> hit;
    for (size_t range = 0; range < candidates.size(); ++range)
      hit.insert(candidates[range][choice[range]]);
    if (hit.size() == roots.size()) return true;
    size_t digit = 0;
    // A position that runs past its last candidate returns to 0 and carries to the next; a carry
    // out of the last one means every choice was tried. Candidates {0, 1} and {0} first hit only
    // root 0, then the step to (1, 0) hits both. Index 0 is valid because Candidates never leaves
    // a list empty.
    while (digit < candidates.size() && ++choice[digit] == candidates[digit].size())
      choice[digit++] = 0;
    if (digit == candidates.size()) return false;
  }
}

}  // namespace zanbar::check::detail
