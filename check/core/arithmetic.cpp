// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/arithmetic.h"

#include <algorithm>
#include <cmath>

#include "check/core/expression_value.h"
#include "check/core/reasons.h"
#include "check/core/rounding.h"
#include "check/core/slip_table.h"
#include "check/core/surd.h"

namespace zanbar::check::detail {
namespace {

// Values come from the line's numbers as written, and the result is empty when the expression has
// no single-surd value.
std::optional<Surd> ValueOf(const ParsedLine& line, const Expression& expression) {
  return SurdOf(expression, WrittenValues(line));
}

// With a zero coefficient the value is purely rational and printed as such; a remaining root is
// shown by its approximate value.
std::string ValueText(const Surd& value) {
  if (value.coefficient == 0) return ReasonNumber(value.rational);
  return ApproximateText(value.Approximate());
}

}  // namespace

bool IsArithmetic(const Equation& equation) {
  return !HasUnknown(equation.left) && !HasUnknown(equation.right);
}

bool IsArithmetic(const Statement& statement) {
  // Without this, a statement with no groups would pass the loops untested and count as
  // arithmetic.
  if (statement.groups.empty()) return false;
  for (const auto& group : statement.groups)
    for (const auto& equation : group)
      if (!IsArithmetic(equation)) return false;
  return true;
}

Truth TruthOf(const ParsedLine& line, const Equation& equation) {
  const auto left = ValueOf(line, equation.left), right = ValueOf(line, equation.right);
  const auto difference = left && right ? Difference(*left, *right) : std::nullopt;
  if (!difference) return Truth::Untold;
  // Exact equality is settled first, so the rounding allowances below apply only to sides that
  // really differ.
  if (difference->IsZero()) return Truth::Holds;
  if (difference->coefficient != 0) {
    // "√5=2.24": a root against a rounded number, within half a unit of its last place.
    std::vector<int> numbers;
    CollectNumbers(equation.left, numbers);
    CollectNumbers(equation.right, numbers);
    int decimals = 0;
    bool rounded = false;
    for (int number : numbers) {
      const WrittenNumber& written = line.numbers[static_cast<size_t>(number)];
      // Given numbers that are not rounded are exact, so they neither widen nor narrow the
      // allowance.
      if (written.given && !written.rounded) continue;
      decimals = std::max(decimals, written.decimals);
      rounded = rounded || written.decimals > 0 || written.rounded;
    }
    // For "√5=2.24" two decimals allow 0.005 and the gap is about 0.004, so it holds rounded; 2.23
    // misses by about 0.006 and fails. The flag keeps "√5=2" from passing on the half unit of a
    // whole number.
    if (rounded && std::abs(difference->Approximate()) <= HalfUnit(decimals).get_d())
      return Truth::HoldsRounded;
    return Truth::Fails;
  }
  const Corners corners = CornersOf(line, {&equation.left, &equation.right});
  if (corners.empty()) return Truth::Fails;
  // The sides differ as written, but if their difference can reach zero while the rounded numbers
  // vary within their ranges, the equation holds rounded.
  const Range range = RangeOver(corners, [&](const NumberValues& values) {
    return Rational(PolyOf(equation.left, values).Constant() -
                    PolyOf(equation.right, values).Constant());
  });
  return range.Holds(0) ? Truth::HoldsRounded : Truth::Fails;
}

Verdict ArithmeticWrong(const ParsedLine& line, const Equation& equation) {
  const auto left = ValueOf(line, equation.left), right = ValueOf(line, equation.right);
  const bool leftWorked = !IsLoneNumber(equation.left), rightWorked = !IsLoneNumber(equation.right);
  auto slip = [&](bool leftSide, const std::string& written, const Surd& value,
                  const std::string& claimed) {
    // The equation's left is named الأيمن, the right-hand side, because Arabic lines read from
    // right to left.
    return WrongBySlip(SlipId::ArithmeticSlip,
                       {{"written", written},
                        {"value", ValueText(value)},
                        {"claimed", claimed},
                        {"side", leftSide ? "الطرف الأيمن" : "الطرف الأيسر"},
                        {"line", written + "=" + ValueText(value)}});
  };
  // The worked side is taken as the calculation and the other as its claimed result: "2×2+3=8"
  // gives value 7, claimed 8. If both are worked, the left is chosen.
  if (leftWorked && left) return slip(true, equation.leftText, *left, equation.rightText);
  if (rightWorked && right) return slip(false, equation.rightText, *right, equation.leftText);
  // Two lone numbers, as in "3=4", contain no calculation to correct.
  Verdict wrong{Mark::Wrong, reasons::NotEqual(equation.leftText, equation.rightText)};
  wrong.hint.rule = reasons::kRuleSameSolution;
  return wrong;
}

Verdict ArithmeticOf(const ParsedLine& line, const Statement& statement, bool everyEquation) {
  Verdict verdict{Mark::Correct};
  for (const auto& group : statement.groups) {
    for (size_t index = 0; index < group.size(); ++index) {
      const Equation& equation = group[index];
      if (!IsArithmetic(equation) || (!everyEquation && !equation.continuesChain)) continue;
      const Truth truth = TruthOf(line, equation);
      if (truth == Truth::Fails) return ArithmeticWrong(line, equation);
      // No return here, since a later equation may still be false. Untold leaves the mark
      // unchanged.
      if (truth == Truth::HoldsRounded) verdict.mark = Mark::Rounded;
    }
  }
  return verdict;
}

}  // namespace zanbar::check::detail
