// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/line_shapes.h"

#include <algorithm>

#include "check/core/expression_value.h"

namespace zanbar::check::detail {
namespace {

// The number is an index into line.numbers, so an expression must be tested with the line it was
// read from. The exact value is compared, so "0.0" passes, while a sum that comes to zero does
// not.
bool IsZeroNumber(const Expression& expression, const ParsedLine& line) {
  return expression.kind == Expression::Kind::Number &&
         line.numbers[static_cast<size_t>(expression.number)].value == 0;
}

// Flattens the product from left to right, however its Multiply nodes nest: "3(س+1)(س-2)" gives 3,
// س+1 and س-2. The pointers refer into the expression, which must outlive them.
void CollectFactors(const Expression& expression, std::vector<const Expression*>& factors) {
  if (expression.kind == Expression::Kind::Multiply) {
    CollectFactors(expression.operands[0], factors);
    CollectFactors(expression.operands[1], factors);
  } else {
    factors.push_back(&expression);
  }
}

}  // namespace

std::vector<const Expression*> ProductFactors(const Equation& equation, const ParsedLine& line) {
  // The right side is tried first. For "0=0" the left side is picked and then dropped, as it is no
  // product.
  const Expression* product = IsZeroNumber(equation.right, line)  ? &equation.left
                              : IsZeroNumber(equation.left, line) ? &equation.right
                                                                  : nullptr;
  if (!product || product->kind != Expression::Kind::Multiply) return {};
  std::vector<const Expression*> factors;
  CollectFactors(*product, factors);
  // Two factors must hold an unknown, so "3(س-2)=0" gives none. When the test passes, plain
  // numbers are returned too: "3(س+1)(س-2)=0" gives all three factors.
  const auto withUnknown = std::count_if(
      factors.begin(), factors.end(), [](const Expression* factor) { return HasUnknown(*factor); });
  return withUnknown >= 2 ? factors : std::vector<const Expression*>{};
}

// The result points into the equation and lasts as long as it does. "3=س" gives the 3, while "س=ص"
// gives null because both sides hold an unknown.
const Expression* SolvedValue(const Equation& equation) {
  if (IsLoneUnknown(equation.left) && !HasUnknown(equation.right)) return &equation.right;
  if (IsLoneUnknown(equation.right) && !HasUnknown(equation.left)) return &equation.left;
  return nullptr;
}

// Call it after SolvedValue has found a value: without a lone unknown on the left it takes the
// right side, whatever that is.
Unknown SolvedUnknown(const Equation& equation) {
  const Expression& unknown = IsLoneUnknown(equation.left) ? equation.left : equation.right;
  return unknown.kind == Expression::Kind::X ? Unknown::X : Unknown::Y;
}

bool IsSimpleValue(const Expression& value, const ParsedLine& line) {
  using Kind = Expression::Kind;
  // Judged by the value, so "2.0" is whole as well.
  auto whole = [&](const Expression& number) {
    return number.kind == Kind::Number &&
           line.numbers[static_cast<size_t>(number.number)].value.get_den() == 1;
  };
  switch (value.kind) {
    case Kind::Number:
    case Kind::Mixed:
      return true;
    case Kind::Negate:
      return IsSimpleValue(value.operands[0], line);
    case Kind::Divide: {
      const Expression &top = value.operands[0], &bottom = value.operands[1];
      // The minus may sit on the numerator instead of around the whole fraction, so it is looked
      // through here as the Negate case does above.
      const Expression& numerator = top.kind == Kind::Negate ? top.operands[0] : top;
      // A zero denominator has to leave here, before the exact division below.
      if (!whole(numerator) || !whole(bottom) ||
          line.numbers[static_cast<size_t>(bottom.number)].value == 0)
        break;
      const Rational fraction = line.numbers[static_cast<size_t>(numerator.number)].value /
                                line.numbers[static_cast<size_t>(bottom.number)].value;
      // The division reduces the fraction, so an unchanged numerator shows it was in lowest terms:
      // 2/6 becomes 1/3, and 1 is not 2. 6/2 becomes 3 with denominator 1 and is refused as
      // unfinished division.
      return fraction.get_den() != 1 &&
             fraction.get_num() == line.numbers[static_cast<size_t>(numerator.number)].value;
    }
    default:
      break;
  }
  // A root that stays a root cannot be written more simply.
  try {
    // Run for what it throws; the value itself is dropped. "√2" is simple through Irrational,
    // while "√4" and "1+2" have rational values and end at false.
    PolyOf(value, WrittenValues(line));
  } catch (const Irrational&) {
    return true;
  } catch (const Failure&) {
  }
  return false;
}

const Expression* AnswerOf(const std::vector<Equation>& group, Unknown unknown) {
  // The first equation must give the unknown, and the rest may only carry the arithmetic on.
  // "س=4/2=2" is held as س=4/2 and 4/2=2, so the answer is the last right side.
  if (group.empty() || !SolvedValue(group[0]) || SolvedUnknown(group[0]) != unknown) return nullptr;
  for (size_t index = 1; index < group.size(); ++index)
    if (!group[index].continuesChain || HasUnknown(group[index].left) ||
        HasUnknown(group[index].right))
      return nullptr;
  // A single equation may be written "2=س", with its value on the left, so SolvedValue picks the
  // side.
  return group.size() == 1 ? SolvedValue(group[0]) : &group.back().right;
}

bool IsSolvedForm(const Statement& statement, Unknown unknown, const ParsedLine& line) {
  if (statement.kind != Statement::Kind::Equations && statement.kind != Statement::Kind::Assumption)
    return false;
  // One group that is not finished fails the whole statement: "س=2 أو س=6÷2" is not solved form.
  return std::all_of(statement.groups.begin(), statement.groups.end(), [&](const auto& group) {
    const Expression* answer = AnswerOf(group, unknown);
    return answer && IsSimpleValue(*answer, line);
  });
}

std::optional<std::pair<const Expression*, const Expression*>> ChainEnds(
    const Statement& statement) {
  if (statement.groups.size() != 1 || statement.groups[0].empty()) return std::nullopt;
  const auto& group = statement.groups[0];
  // The first equation has nothing to continue, so the test starts at the second. Two separate
  // equations in one group have no common ends and give nothing.
  for (size_t index = 1; index < group.size(); ++index)
    if (!group[index].continuesChain) return std::nullopt;
  return std::pair{&group.front().left, &group.back().right};
}

std::optional<std::pair<const Expression*, const Expression*>> SolvedPair(
    const Statement& statement) {
  if (statement.kind != Statement::Kind::Equations || statement.groups.size() != 1 ||
      statement.groups[0].size() != 2)
    return std::nullopt;
  const auto& group = statement.groups[0];
  if (!SolvedValue(group[0]) || !SolvedValue(group[1])) return std::nullopt;
  // Two values of the same unknown are alternatives or a contradiction, not a pair.
  if (SolvedUnknown(group[0]) == SolvedUnknown(group[1])) return std::nullopt;
  // x comes first in the result whatever the order written: "ص=3 و س=2" gives 2 and then 3.
  if (SolvedUnknown(group[0]) == Unknown::X)
    return std::pair{SolvedValue(group[0]), SolvedValue(group[1])};
  return std::pair{SolvedValue(group[1]), SolvedValue(group[0])};
}

std::string PairText(const Rational& xValue, const Rational& yValue) {
  return "(" + ReasonNumber(xValue) + "، " + ReasonNumber(yValue) + ")";
}

}  // namespace zanbar::check::detail
