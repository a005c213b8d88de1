// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/core/line_evidence.h"

#include <algorithm>
#include <array>
#include <utility>

#include "check/core/line_parser.h"
#include "check/core/reasons.h"
#include "check/core/slip_table.h"

namespace zanbar::practice {
namespace {

namespace reasons = check::reasons;

// A wrong line the checker's table of slips does not name is known by the rule its hint starts
// with; each rule is one slip's.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kSlipsByRule = {{
    {reasons::kRuleBothSides, "one-side-only"},
    {reasons::kRuleSubstitute, "value-fails"},
    {reasons::kRuleSameSolution, "not-following"},
    {reasons::kRuleBothRoots, "lost-root"},
    {reasons::kRuleDiscriminant, "discriminant"},
    {reasons::kRuleNoRealRoot, "no-real-root"},
    {reasons::kRuleTwoUnknowns, "pair-fails"},
}};

// The slips by their stable keys: those named by their hint's rule above, and those the
// checker's table of named slips gives by key (a verdict that names its slip).
constexpr std::array<std::string_view, 35> kEvidenceIds = {
    "sign-not-changed", "one-side-only", "arithmetic", "value-fails", "not-following", "lost-root",
    "plus-minus-forgotten", "divided-by-unknown", "discriminant", "no-real-root", "pair-fails",
    "subtracted-coefficient", "denominator-not-distributed", "formula-minus-b", "formula-two-a",
    "discriminant-sign", "square-completed-one-side", "equation-one-side", "pair-order",
    "wrong-substitution", "other-fixed-value",
    // The kinds of right line, and a click on the sheet.
    "right.assumption", "right.step", "right.two-unknowns", "right.isolated", "right.answer",
    "right.rounded", "right.named", "right.factored", "right.plus-minus", "right.empty-set",
    "right.endless-set", "right.check", "click"};

using Kind = check::Expression::Kind;

bool Holds(const check::Expression& expression, Kind kind) {
  if (expression.kind == kind) return true;
  return std::any_of(expression.operands.begin(), expression.operands.end(),
                     [kind](const check::Expression& operand) { return Holds(operand, kind); });
}

bool Factored(const check::Expression& side) {
  return side.kind == Kind::Multiply && side.operands.size() == 2 &&
         check::HasUnknown(side.operands[0]) && check::HasUnknown(side.operands[1]);
}

bool LoneUnknown(const check::Expression& side) {
  return side.kind == Kind::X || side.kind == Kind::Y;
}

std::string_view EquationKind(const check::Equation& equation) {
  const auto& [left, right] = std::pair(equation.left, equation.right);
  if (Holds(left, Kind::PlusMinus) || Holds(right, Kind::PlusMinus)) return "right.plus-minus";
  if (Factored(left) || Factored(right)) return "right.factored";
  const bool x = Holds(left, Kind::X) || Holds(right, Kind::X);
  const bool y = Holds(left, Kind::Y) || Holds(right, Kind::Y);
  if (!x && !y) return "right.check";
  if (x && y)
    return LoneUnknown(left) || LoneUnknown(right) ? "right.isolated" : "right.two-unknowns";
  return "right.step";
}

std::string_view StatementKind(const check::Statement& statement) {
  using StatementKind = check::Statement::Kind;
  switch (statement.kind) {
    case StatementKind::Assumption:
      return "right.assumption";
    case StatementKind::Set:
      return "right.answer";
    case StatementKind::EmptySet:
      return "right.empty-set";
    case StatementKind::Endless:
      return "right.endless-set";
    case StatementKind::Named:
      return "right.named";
    case StatementKind::Equations:
      break;
  }
  if (statement.groups.empty() || statement.groups.front().empty()) return "right.step";
  return EquationKind(statement.groups.front().front());
}

}  // namespace

std::string_view SlipId(const check::Verdict& verdict) {
  if (verdict.mark != check::Mark::Wrong) return {};
  // A named slip by its key; an error carried on from a line before is no slip of its own.
  if (verdict.slip)
    return *verdict.slip == check::SlipId::CarriedError ? std::string_view()
                                                        : check::SlipOf(*verdict.slip).key;
  for (const auto& [rule, slip] : kSlipsByRule)
    if (verdict.hint.rule == rule) return slip;
  return {};
}

std::string_view LineEvidence(std::string_view line, const check::Verdict& verdict) {
  switch (verdict.mark) {
    case check::Mark::Wrong:
      return SlipId(verdict);
    case check::Mark::Rounded:
      return "right.rounded";
    case check::Mark::Correct:
      break;
    default:
      return {};
  }
  const auto parsed = check::ParseLine(line);
  if (parsed.statements.empty()) return verdict.finalAnswer ? "right.answer" : "";
  const auto kind = StatementKind(parsed.statements.front());
  // An empty or endless set is the answer of its own kind of exercise.
  if (verdict.finalAnswer && kind != "right.empty-set" && kind != "right.endless-set")
    return "right.answer";
  return kind;
}

std::span<const std::string_view> EvidenceIds() { return kEvidenceIds; }

}  // namespace zanbar::practice
