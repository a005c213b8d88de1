// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/one_unknown_judge.h"

#include <algorithm>
#include <set>

#include "check/core/line_shapes.h"
#include "check/core/reasons.h"

namespace zanbar::check::detail {
namespace {

Verdict Wrong(std::string reason) { return {Mark::Wrong, std::move(reason)}; }

// The roots as a pupil reads them: "2 أو 3", exact where they are rational.
std::string RootsText(const OneUnknownPoly& poly) {
  std::vector<std::string> texts;
  const auto exact = RationalRoots(poly);
  if (!exact.empty() || Degree(poly) == 1) {
    for (const auto& root : exact) texts.push_back(NumberText(root));
  } else {
    for (double root : ApproximateRoots(poly)) texts.push_back(ApproximateText(root));
  }
  std::string text;
  for (const auto& root : texts) text += (text.empty() ? "" : " أو ") + root;
  return text;
}

}  // namespace

OneUnknownJudge::OneUnknownJudge(Unknown unknown, const Poly& left, const Poly& right,
                                 KnownValues known)
    : unknown_(unknown),
      known_(std::move(known)),
      equation_{WithKnownValues(left, known_), WithKnownValues(right, known_)},
      target_((equation_.left - equation_.right).Coefficients(unknown)),
      lastCorrect_(equation_) {}

std::unique_ptr<Judge> OneUnknownJudge::Fresh() const {
  return std::make_unique<OneUnknownJudge>(unknown_, equation_.left, equation_.right, known_);
}

Verdict OneUnknownJudge::JudgeStatement(const ParsedLine& line, const Statement& statement) {
  switch (statement.kind) {
    case Statement::Kind::EmptySet:
      if (!target_.empty() && RealRootCount(target_) == 0) return {Mark::Correct, {}, true};
      return Wrong(target_.empty() ? reasons::AnyValue(LetterOf(unknown_))
                                   : std::string(reasons::kNotEmpty));
    case Statement::Kind::Endless:
      if (target_.empty()) return {Mark::Correct, {}, true};
      return Wrong(std::string(reasons::kNotEndless));
    case Statement::Kind::Set:
      return JudgeSet(line, statement);
    default:
      return JudgeEquations(line, statement);
  }
}

OneUnknownPoly OneUnknownJudge::InTheUnknown(const Poly& poly) const {
  const Poly known = WithKnownValues(poly, known_);
  const Unknown other = TheOtherUnknown(unknown_);
  if (known.Has(other)) throw Failure{reasons::OtherUnknown(LetterOf(unknown_), LetterOf(other))};
  return known.Coefficients(unknown_);
}

OneUnknownPoly OneUnknownJudge::StatementPoly(const Statement& statement,
                                              const NumberValues& values) const {
  OneUnknownPoly product{1};
  for (const auto& group : statement.groups) {
    OneUnknownPoly common;
    bool first = true;
    for (const auto& equation : group) {
      const OneUnknownPoly poly =
          InTheUnknown(PolyOf(equation.left, values) - PolyOf(equation.right, values));
      common = first ? poly : Gcd(common, poly);
      first = false;
    }
    product = Multiply(product, common);
  }
  return product;
}

Sides OneUnknownJudge::SidesOf(const Equation& equation, const NumberValues& values) const {
  return {WithKnownValues(PolyOf(equation.left, values), known_),
          WithKnownValues(PolyOf(equation.right, values), known_)};
}

Verdict OneUnknownJudge::JudgeEquations(const ParsedLine& line, const Statement& statement) {
  const NumberValues written = WrittenValues(line);
  const OneUnknownPoly claimed = StatementPoly(statement, written);
  const bool solved = IsSolvedForm(statement, unknown_);
  const bool exact = SameRealRoots(claimed, target_);
  if (exact || (HasRoundedNumber(line, statement) && RoundedEquations(line, statement))) {
    if (const Equation* equation = SingleEquation(statement))
      lastCorrect_ = SidesOf(*equation, written);
    return {exact ? Mark::Correct : Mark::Rounded, {}, solved};
  }
  if (auto reason = MoveReason(line, statement)) return Wrong(*reason);
  if (solved) {
    std::vector<Rational> values;
    for (const auto& group : statement.groups)
      values.push_back(PolyOf(*SolvedValue(group[0]), written).Constant());
    return Wrong(AnswerReason(values));
  }
  return Wrong(EquationReason(line, statement, claimed));
}

Verdict OneUnknownJudge::JudgeSet(const ParsedLine& line, const Statement& statement) const {
  const NumberValues written = WrittenValues(line);
  std::vector<Rational> values;
  for (const auto& element : statement.elements) {
    if (element.size() != 1) return Wrong(std::string(reasons::kValuesNotPairs));
    values.push_back(PolyOf(element[0], written).Constant());
  }
  const std::set<Rational> distinct(values.begin(), values.end());
  const bool allRoots = std::all_of(values.begin(), values.end(), [&](const Rational& value) {
    return Evaluate(target_, value) == 0;
  });
  if (!target_.empty() && allRoots && static_cast<int>(distinct.size()) == RealRootCount(target_))
    return {Mark::Correct, {}, true};
  const auto roots = IsolatedRoots(target_);
  if (roots && !roots->empty() && HasRoundedNumber(line, statement)) {
    std::vector<Range> ranges;
    for (const auto& element : statement.elements) ranges.push_back(ValueRange(line, element[0]));
    if (RangesCoverRoots(target_, *roots, ranges)) return {Mark::Rounded, {}, true};
  }
  return Wrong(AnswerReason(values));
}

// A factor of degree one adds the range of its root; one of degree two must be the equation
// itself; a number without roots adds nothing. A factor that is zero at some corner holds for
// every value, so it gives no root.
template <typename PolyAt>
bool OneUnknownJudge::AddFactorRanges(const Corners& corners, PolyAt polyAt,
                                      std::vector<Range>& ranges) const {
  std::vector<OneUnknownPoly> polys;
  corners.ForEach([&](const NumberValues& values) { polys.push_back(polyAt(values)); });
  if (std::any_of(polys.begin(), polys.end(),
                  [](const OneUnknownPoly& poly) { return poly.empty(); }))
    return false;
  const OneUnknownPoly& first = polys.front();
  const int degree = Degree(first);
  for (const auto& poly : polys)
    if (Degree(poly) != degree || sgn(poly.back()) != sgn(first.back())) return false;
  if (degree == 0) return true;
  if (degree == 1) {
    Range range{-first[0] / first[1], -first[0] / first[1]};
    for (const auto& poly : polys) range.Include(-poly[0] / poly[1]);
    ranges.push_back(range);
    return true;
  }
  if (degree != 2 || Degree(target_) != 2) return false;
  for (const auto& poly : polys)
    if (poly[2] != first[2]) return false;
  for (size_t power = 0; power < 2; ++power) {
    Range range{first[power] / first[2], first[power] / first[2]};
    for (const auto& poly : polys) range.Include(poly[power] / poly[2]);
    if (!range.Holds(target_[power] / target_[2])) return false;
  }
  const auto roots = IsolatedRoots(target_);
  for (const auto& root : *roots) ranges.push_back({root.low, root.high});
  return true;
}

// Each factor of the line, its numbers read as rounded, must give one of the roots.
bool OneUnknownJudge::RoundedEquations(const ParsedLine& line, const Statement& statement) const {
  const auto roots = IsolatedRoots(target_);
  if (!roots || roots->empty()) return false;
  const Corners corners = CornersOf(line, ExpressionsOf(statement));
  if (corners.empty()) return false;
  std::vector<Range> ranges;
  for (const auto& group : statement.groups) {
    if (group.size() != 1) return false;
    const Equation& equation = group[0];
    std::vector<const Expression*> factors = ProductFactors(equation, line);
    const bool product = !factors.empty();
    if (!product) factors.push_back(nullptr);  // the whole equation, as one factor
    for (const Expression* factor : factors) {
      auto polyAt = [&](const NumberValues& values) {
        return InTheUnknown(product
                                ? PolyOf(*factor, values)
                                : PolyOf(equation.left, values) - PolyOf(equation.right, values));
      };
      if (!AddFactorRanges(corners, polyAt, ranges)) return false;
    }
  }
  return !ranges.empty() && RangesCoverRoots(target_, *roots, ranges);
}

std::string OneUnknownJudge::AnswerReason(const std::vector<Rational>& values) const {
  for (const auto& value : values) {
    if (Evaluate(target_, value) == 0) continue;
    const KnownValues answer{{unknown_, value}};
    const Rational left = WithKnownValues(equation_.left, answer).Constant(),
                   right = WithKnownValues(equation_.right, answer).Constant();
    return reasons::AnswerFails(LetterOf(unknown_), NumberText(value), NumberText(left),
                                NumberText(right));
  }
  return MissingRootReason([&](const Rational& root) {
    return std::find(values.begin(), values.end(), root) != values.end();
  });
}

// The solutions the line lost: by dividing by the unknown, by the square root's sign.
template <typename IsKept>
std::string OneUnknownJudge::MissingRootReason(IsKept isKept) const {
  const std::string_view letter = LetterOf(unknown_);
  // x² = k has the roots ±√k.
  const bool plusOrMinus = Degree(target_) == 2 && target_[1] == 0;
  const auto roots = RationalRoots(target_);
  for (const auto& root : roots) {
    if (isKept(root)) continue;
    if (root == 0) return reasons::LostRootByDividing(letter);
    if (plusOrMinus) return reasons::LostNegativeRoot(letter, NumberText(root));
    return reasons::LostRoot(letter, NumberText(root));
  }
  const auto approximate = ApproximateRoots(target_);
  if (roots.empty() && approximate.size() == 2 && plusOrMinus)
    return reasons::LostNegativeRoot(letter, ApproximateText(approximate.front()));
  return std::string(reasons::kNotFollowing);
}

// A sign slip or one side multiplied, against the last correct line or the equation.
std::optional<std::string> OneUnknownJudge::MoveReason(const ParsedLine& line,
                                                       const Statement& statement) const {
  const Equation* equation = SingleEquation(statement);
  if (!equation) return std::nullopt;
  const Sides now = SidesOf(*equation, WrittenValues(line));
  if (auto reason = SlipReason(lastCorrect_, now)) return reason;
  return OneSideReason(equation_, now);
}

std::string OneUnknownJudge::EquationReason(const ParsedLine& line, const Statement& statement,
                                            const OneUnknownPoly& claimed) const {
  const std::string_view letter = LetterOf(unknown_);
  if (claimed.empty()) return reasons::AnyValue(letter);
  if (RealRootCount(claimed) == 0) return std::string(reasons::kNoSolution);
  const OneUnknownPoly common = Gcd(claimed, target_);
  // Every root of the line solves the equation, but some solution is missing.
  if (Degree(common) >= 1 && SameRealRoots(claimed, common) && !SameRealRoots(claimed, target_))
    return MissingRootReason([&](const Rational& root) { return Evaluate(claimed, root) == 0; });
  const Equation* equation = SingleEquation(statement);
  if (equation && !ProductFactors(*equation, line).empty()) {
    const NumberValues written = WrittenValues(line);
    const Poly expanded = PolyOf(equation->left, written) - PolyOf(equation->right, written);
    return reasons::WrongFactors(expanded.Text());
  }
  const std::string now = RootsText(claimed), before = RootsText(target_);
  if (!now.empty() && !before.empty()) return reasons::ValueSlip(letter, before, now);
  return std::string(reasons::kNotFollowing);
}

}  // namespace zanbar::check::detail
