// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/plus_minus_split.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "check/core/line_shapes.h"

namespace zanbar::check::detail {
namespace {

// Rewrites a statement so that each alternative it offers stands in a group or element of its own.
// Signs are settled first: a group with "±" is copied once with plus and once with minus. Only
// then are the resulting groups tested for listed roots and taken apart, so a list that held a "±"
// is split as well. Set elements go through the sign step alone.
bool HasPlusMinus(const Expression& expression) {
  if (expression.kind == Expression::Kind::PlusMinus) return true;
  return std::any_of(expression.operands.begin(), expression.operands.end(), HasPlusMinus);
}

// The expression with every "±" read as the one sign: + for sign 1, − for sign −1.
Expression WithSign(const Expression& expression, int sign) {
  Expression signed_copy = expression;
  // Operands come first, so a "±" inside another takes the same sign.
  for (auto& operand : signed_copy.operands) operand = WithSign(operand, sign);
  if (expression.kind != Expression::Kind::PlusMinus) return signed_copy;
  if (signed_copy.operands.size() == 2) {
    signed_copy.kind = sign > 0 ? Expression::Kind::Add : Expression::Kind::Subtract;
    return signed_copy;
  }
  // With one operand plus needs no node of its own: "±3" gives plain 3 here and a Negate of 3
  // below.
  if (sign > 0) return signed_copy.operands.front();
  signed_copy.kind = Expression::Kind::Negate;
  return signed_copy;
}

// "س=2، س=3", "س1=2، س2=3": the values of one unknown, each a root of its own.
bool ListsRoots(const std::vector<Equation>& group) {
  if (group.size() < 2) return false;
  std::optional<Unknown> unknown;
  for (const auto& equation : group) {
    if (!SolvedValue(equation)) return false;
    const Unknown solved = SolvedUnknown(equation);
    // Equations solved for different unknowns, as in "س=2، ص=1", are one solution and must stay
    // together.
    if (unknown && *unknown != solved) return false;
    unknown = solved;
  }
  return true;
}

}  // namespace

void SplitAlternatives(Statement& statement) {
  std::vector<std::vector<Equation>> groups;
  for (auto& group : statement.groups) {
    const bool plusMinus = std::any_of(group.begin(), group.end(), [](const Equation& equation) {
      return HasPlusMinus(equation.left) || HasPlusMinus(equation.right);
    });
    std::vector<std::vector<Equation>> split;
    if (plusMinus) {
      for (int sign : {1, -1}) {
        // The whole group is copied for each sign, so its signs move together: س=±2 with ص=±1
        // gives (2، 1) and (-2، -1), two groups and not four.
        std::vector<Equation> signedGroup = group;
        for (auto& equation : signedGroup) {
          equation.left = WithSign(equation.left, sign);
          equation.right = WithSign(equation.right, sign);
        }
        split.push_back(std::move(signedGroup));
      }
    } else {
      split.push_back(std::move(group));
    }
    for (auto& one : split) {
      if (ListsRoots(one)) {
        for (auto& equation : one) groups.push_back({std::move(equation)});
      } else {
        groups.push_back(std::move(one));
      }
    }
  }
  statement.groups = std::move(groups);
  std::vector<std::vector<Expression>> elements;
  for (auto& element : statement.elements) {
    const bool plusMinus = std::any_of(element.begin(), element.end(), HasPlusMinus);
    if (!plusMinus) {
      elements.push_back(std::move(element));
      continue;
    }
    // A pair keeps one sign throughout too: (±1، ±2) becomes (1، 2) and then (-1، -2), in the
    // place of the old element.
    for (int sign : {1, -1}) {
      std::vector<Expression> signedElement;
      signedElement.reserve(element.size());
      for (const auto& value : element) signedElement.push_back(WithSign(value, sign));
      elements.push_back(std::move(signedElement));
    }
  }
  statement.elements = std::move(elements);
}

}  // namespace zanbar::check::detail
