// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/system_judge.h"

#include "check/core/expression_value.h"
#include "check/core/line_shapes.h"
#include "check/core/reasons.h"
#include "check/core/rounding.h"

namespace zanbar::check::detail {
namespace {

// The coefficients of a linear polynomial a·x + b·y + c, as a row {a, b, c}.
std::array<Rational, 3> RowOf(const Poly& poly) {
  return {poly.Coefficient(1, 0), poly.Coefficient(0, 1), Rational(poly.Constant())};
}

}  // namespace

SystemJudge::SystemJudge(Sides first, Sides second)
    : equations_{std::move(first), std::move(second)},
      first_(equations_[0].left - equations_[0].right),
      second_(equations_[1].left - equations_[1].right) {
  // The boxes' a1·x + b1·y = c1 and a2·x + b2·y = c2, solved by Cramer's rule.
  const Rational a1 = first_.Coefficient(1, 0), b1 = first_.Coefficient(0, 1),
                 c1 = -first_.Constant();
  const Rational a2 = second_.Coefficient(1, 0), b2 = second_.Coefficient(0, 1),
                 c2 = -second_.Constant();
  const Rational determinant = a1 * b2 - a2 * b1;
  if (determinant != 0) {
    solution_ = std::pair{Rational((c1 * b2 - c2 * b1) / determinant),
                          Rational((a1 * c2 - a2 * c1) / determinant)};
  } else {
    coincident_ = b1 * c2 == c1 * b2 && a1 * c2 == a2 * c1;
  }
}

std::unique_ptr<Judge> SystemJudge::Fresh() const {
  return std::make_unique<SystemJudge>(equations_[0], equations_[1]);
}

Verdict SystemJudge::JudgeStatement(const ParsedLine& line, const Statement& statement) {
  switch (statement.kind) {
    case Statement::Kind::EmptySet:
      if (!solution_ && !coincident_) return {Mark::Correct, {}, true};
      return {Mark::Wrong,
              std::string(solution_ ? reasons::kSystemHasOne : reasons::kSystemHasMany)};
    case Statement::Kind::Endless:
      if (coincident_) return {Mark::Correct, {}, true};
      return {Mark::Wrong,
              std::string(solution_ ? reasons::kSystemHasOne : reasons::kSystemHasNone)};
    case Statement::Kind::Set:
      return Points(line, statement.elements);
    default:
      break;
  }
  if (auto pair = SolvedPair(statement)) return Points(line, {{*pair->first, *pair->second}});
  return Equations(line, statement);
}

Verdict SystemJudge::Points(const ParsedLine& line,
                            const std::vector<std::vector<Expression>>& elements) const {
  for (const auto& element : elements)
    if (element.size() != 2) return {Mark::Wrong, std::string(reasons::kPairsNeeded)};
  if (!solution_ && !coincident_) return {Mark::Wrong, std::string(reasons::kSystemHasNone)};
  if (solution_ && elements.size() != 1) return {Mark::Wrong, std::string(reasons::kOnePairOnly)};
  const NumberValues written = WrittenValues(line);
  Mark mark = Mark::Correct;
  for (const auto& element : elements) {
    const Rational xValue = PolyOf(element[0], written).Constant(),
                   yValue = PolyOf(element[1], written).Constant();
    const bool firstFails = first_.At(xValue, yValue) != 0;
    if (!firstFails && second_.At(xValue, yValue) == 0) continue;
    if (solution_ && ValueRange(line, element[0]).Holds(solution_->first) &&
        ValueRange(line, element[1]).Holds(solution_->second) &&
        HasRoundedNumber(line, {&element[0], &element[1]})) {
      mark = Mark::Rounded;
      continue;
    }
    const Sides& failing = equations_[firstFails ? 0 : 1];
    return {Mark::Wrong,
            reasons::PairFails(PairText(xValue, yValue), firstFails ? " الأولى" : " الثانية",
                               NumberText(failing.left.At(xValue, yValue)),
                               NumberText(failing.right.At(xValue, yValue)))};
  }
  return {mark, {}, solution_.has_value() || !coincident_};
}

bool SystemJudge::Holds(const Poly& poly) const {
  if (solution_) return poly.At(solution_->first, solution_->second) == 0;
  if (coincident_) return HoldsAlongTheLine(poly);
  return FollowsFromParallels(poly);
}

// Zero all along the common line, its points written (x(t), y(t)).
bool SystemJudge::HoldsAlongTheLine(const Poly& poly) const {
  const Rational xCoefficient = first_.Coefficient(1, 0), yCoefficient = first_.Coefficient(0, 1),
                 rightSide = -first_.Constant();
  const Poly parameter = Poly::Variable(Unknown::X);
  const Poly alongX = yCoefficient == 0 ? Poly(rightSide / xCoefficient) : parameter;
  const Poly alongY =
      yCoefficient == 0
          ? parameter
          : (Poly(rightSide) - parameter.Scaled(xCoefficient)).Scaled(1 / yCoefficient);
  Poly along;
  for (const auto& [powers, value] : poly.Terms()) {
    Poly term(value);
    for (int power = 0; power < powers.first; ++power) term = term * alongX;
    for (int power = 0; power < powers.second; ++power) term = term * alongY;
    along = along + term;
  }
  return along.IsZero();
}

// Parallel lines: what adding multiples of the two equations gives, "0=5" included.
bool SystemJudge::FollowsFromParallels(const Poly& poly) const {
  if (poly.TotalDegree() > 1) return false;
  const auto first = RowOf(first_), second = RowOf(second_), line = RowOf(poly);
  const Rational determinant = first[0] * (second[1] * line[2] - second[2] * line[1]) -
                               first[1] * (second[0] * line[2] - second[2] * line[0]) +
                               first[2] * (second[0] * line[1] - second[1] * line[0]);
  return determinant == 0;
}

Verdict SystemJudge::Equations(const ParsedLine& line, const Statement& statement) {
  const NumberValues written = WrittenValues(line);
  bool anyGroupHolds = false;
  Mark mark = Mark::Correct;
  for (const auto& group : statement.groups) {
    bool allHold = true;
    for (const auto& equation : group) {
      const Poly poly = PolyOf(equation.left, written) - PolyOf(equation.right, written);
      if (Holds(poly)) continue;
      if (solution_ && statement.groups.size() == 1 && RoundedHolds(line, equation)) {
        mark = Mark::Rounded;
        continue;
      }
      allHold = false;
    }
    anyGroupHolds = anyGroupHolds || allHold;
  }
  if (!anyGroupHolds) return {Mark::Wrong, Reason(line, statement)};
  if (const Equation* equation = SingleEquation(statement))
    lastCorrect_ = Sides{PolyOf(equation->left, written), PolyOf(equation->right, written)};
  return {mark};
}

bool SystemJudge::RoundedHolds(const ParsedLine& line, const Equation& equation) const {
  const Corners corners = CornersOf(line, {&equation.left, &equation.right});
  if (corners.empty()) return false;
  return RangeOver(corners,
                   [&](const NumberValues& values) {
                     return (PolyOf(equation.left, values) - PolyOf(equation.right, values))
                         .At(solution_->first, solution_->second);
                   })
      .Holds(0);
}

std::string SystemJudge::Reason(const ParsedLine& line, const Statement& statement) const {
  const Equation* equation = SingleEquation(statement);
  if (!equation) return std::string(reasons::kNotFollowingSystem);
  const NumberValues written = WrittenValues(line);
  const Sides now{PolyOf(equation->left, written), PolyOf(equation->right, written)};
  // Against the last correct line first, then the second equation, then the first.
  std::vector<const Sides*> before;
  if (lastCorrect_) before.push_back(&*lastCorrect_);
  before.insert(before.end(), {&equations_[1], &equations_[0]});
  for (const Sides* sides : before)
    if (auto reason = SlipReason(*sides, now)) return *reason;
  if (!solution_) return std::string(reasons::kNotFollowingSystem);
  const Poly poly = now.left - now.right;
  for (const Unknown unknown : {Unknown::X, Unknown::Y}) {
    if (poly.Has(TheOtherUnknown(unknown)) || poly.Degree(unknown) != 1 || poly.TotalDegree() != 1)
      continue;
    const Rational value = -poly.Constant() / poly.Coefficient(unknown == Unknown::X ? 1 : 0,
                                                               unknown == Unknown::Y ? 1 : 0);
    const Rational truth = unknown == Unknown::X ? solution_->first : solution_->second;
    return reasons::SystemValueSlip(LetterOf(unknown), NumberText(truth), NumberText(value));
  }
  const auto& [xValue, yValue] = *solution_;
  return reasons::AtSolution(PairText(xValue, yValue), NumberText(now.left.At(xValue, yValue)),
                             NumberText(now.right.At(xValue, yValue)));
}

}  // namespace zanbar::check::detail
