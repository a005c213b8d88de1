// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/parsed_line.h"

#include <algorithm>

namespace zanbar::check {

// Answers questions about the shape of a read expression by walking its operands, without working
// out its value.
bool HasUnknown(const Expression& expression) {
  if (expression.kind == Expression::Kind::X || expression.kind == Expression::Kind::Y) return true;
  return std::any_of(expression.operands.begin(), expression.operands.end(), HasUnknown);
}

// Appends in written order and does not clear the list, so one list can gather several
// expressions.
void CollectNumbers(const Expression& expression, std::vector<int>& numbers) {
  if (expression.kind == Expression::Kind::Number) numbers.push_back(expression.number);
  for (const auto& operand : expression.operands) CollectNumbers(operand, numbers);
}

bool IsLoneUnknown(const Expression& expression) {
  return expression.kind == Expression::Kind::X || expression.kind == Expression::Kind::Y;
}

bool IsLoneNumber(const Expression& expression) {
  // Signs may be nested: --3 is still a lone number, but -(2+1) is not, as an Add lies under the
  // sign.
  if (expression.kind == Expression::Kind::Negate) return IsLoneNumber(expression.operands.front());
  return expression.kind == Expression::Kind::Number;
}

}  // namespace zanbar::check
