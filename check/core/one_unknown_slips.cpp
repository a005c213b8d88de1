// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include "check/core/line_shapes.h"
#include "check/core/one_unknown_judge.h"
#include "check/core/reasons.h"
#include "check/core/slip_table.h"

// The verdicts on a wrong line: the slip it makes, the roots it lost, the answer to reach.
namespace zanbar::check::detail {
namespace {

// The real roots as a pupil reads them: "2 أو 3", exact where they are rational.
std::string RootsText(const OneUnknownPoly& poly) {
  std::vector<std::string> texts;
  const auto exact = RationalRoots(poly);
  if (!exact.empty() || Degree(poly) == 1) {
    for (const auto& root : exact) texts.push_back(ReasonNumber(root));
  } else {
    for (double root : ApproximateRoots(poly)) texts.push_back(ApproximateText(root));
  }
  std::string text;
  for (const auto& root : texts) text += (text.empty() ? "" : " أو ") + root;
  return text;
}

}  // namespace

Verdict OneUnknownJudge::Wrong(std::string reason, std::string_view rule) const {
  return {Mark::Wrong,
          std::move(reason),
          false,
          0,
          {std::string(rule), reasons::CompareWith(lastCorrectLine_), Corrected(NextStep())}};
}

Verdict OneUnknownJudge::AnswerWrong(const ParsedLine& line,
                                     const std::vector<const Expression*>& values) const {
  const NumberValues written = WrittenValues(line);
  std::vector<Range> kept;
  for (const Expression* expression : values) {
    Rational value;
    try {
      value = PolyOf(*expression, written).Constant();
    } catch (const Irrational&) {
      const auto surd = SurdOf(*expression, written);
      const auto at = surd ? EvaluateAt(target_, *surd) : std::nullopt;
      if (at && !at->IsZero())
        return Wrong(reasons::ValueSlip(LetterOf(unknown_), lastCorrectLine_,
                                        ApproximateText(surd->Approximate())),
                     reasons::kRuleSubstitute);
      continue;
    }
    if (Evaluate(target_, value) == 0) {
      kept.push_back({value, value});
      continue;
    }
    // A fair rounding of a root is no slip: 2.6 for 2.618.
    if (HasRoundedNumber(line, {expression})) {
      const Range range = ValueRange(line, *expression);
      if (RealRootsBetween(target_, range.low, range.high) > 0) {
        kept.push_back(range);
        continue;
      }
    }
    if (auto slip = FormulaSlip(ValueRange(line, *expression), discriminantGiven_)) return *slip;
    const KnownValues answer{{unknown_, value}};
    Verdict wrong = Wrong(
        reasons::AnswerFails(LetterOf(unknown_), ReasonNumber(value),
                             ReasonNumber(WithKnownValues(equation_.left, answer).Constant()),
                             ReasonNumber(WithKnownValues(equation_.right, answer).Constant())),
        reasons::kRuleSubstitute);
    wrong.hint.where = reasons::ValueWhere(LetterOf(unknown_));
    return wrong;
  }
  return MissingRoot([&](const Rational& root) {
    return std::any_of(kept.begin(), kept.end(),
                       [&](const Range& range) { return range.Holds(root); });
  });
}

// A value the formula gives from a wrong discriminant (the error carried on), or when the
// formula is misremembered (`formulaUsed`): with b for −b the roots' signs change, divided by a
// for 2a they double.
std::optional<Verdict> OneUnknownJudge::FormulaSlip(const Range& value, bool formulaUsed) const {
  if (Degree(target_) != 2) return std::nullopt;
  const Rational a = target_[2], b = target_[1], c = target_[0];
  const double low = value.low.get_d(), high = value.high.get_d();
  auto near = [&](double root) {
    const double slack = 1e-9 * (1 + std::abs(root)) + 0.005;
    return low - slack <= root && root <= high + slack;
  };
  if (wrongDiscriminant_ && *wrongDiscriminant_ >= 0) {
    const double root = std::sqrt(wrongDiscriminant_->get_d());
    for (const double sign : {1.0, -1.0})
      if (near((-b.get_d() + sign * root) / (2 * a.get_d())))
        return WrongBySlip(SlipId::CarriedError,
                           {{"reference", reasons::LineName(wrongDiscriminantLine_)}});
  }
  if (!formulaUsed || RealRootCount(target_) == 0) return std::nullopt;
  const Rational discriminant = b * b - 4 * a * c;
  const std::string formula = std::string(LetterOf(unknown_)) +
                              "=(-ب±√المميز)÷2أ، حيث أ=" + ReasonNumber(a) +
                              " و ب=" + ReasonNumber(b) + " و المميز=" + ReasonNumber(discriminant);
  for (const double root : ApproximateRoots(target_)) {
    if (b != 0 && near(-root)) return WrongBySlip(SlipId::FormulaMinusB, {{"formula", formula}});
    if (root != 0 && near(2 * root))
      return WrongBySlip(SlipId::FormulaTwoA, {{"formula", formula}});
  }
  return std::nullopt;
}

// The solutions the line lost: by dividing by the unknown, by the square root's sign.
Verdict OneUnknownJudge::MissingRoot(const std::function<bool(const Rational&)>& isKept) const {
  // x² = k has the roots ±√k.
  const bool plusOrMinus = Degree(target_) == 2 && target_[1] == 0;
  const auto roots = RationalRoots(target_);
  const SlipFill fill{{"unknown", std::string(LetterOf(unknown_))}};
  for (const auto& root : roots) {
    if (isKept(root)) continue;
    if (root == 0) return WrongBySlip(SlipId::DividedByUnknown, fill);
    return WrongBySlip(plusOrMinus ? SlipId::PlusMinusForgotten : SlipId::LostRoot, fill);
  }
  if (roots.empty() && RealRootCount(target_) == 2)
    return WrongBySlip(plusOrMinus ? SlipId::PlusMinusForgotten : SlipId::LostRoot, fill);
  return Wrong(std::string(reasons::kNotFollowing), reasons::kRuleSameSolution);
}

// A sign slip or one side multiplied, against the last correct line or the equation.
std::optional<Verdict> OneUnknownJudge::MoveWrong(const ParsedLine& line,
                                                  const Statement& statement) const {
  const auto sides = ChainSides(statement, WrittenValues(line));
  if (!sides) return std::nullopt;
  const Sides now = SidesOf(sides->left, sides->right);
  auto slip = SlipReason(lastCorrect_, now);
  if (!slip) slip = OneSideReason(equation_, now);
  if (!slip) return std::nullopt;
  return SlipVerdict(*slip);
}

Verdict OneUnknownJudge::EquationWrong(const ParsedLine& line, const Statement& statement,
                                       const OneUnknownPoly& claimed) const {
  const std::string_view letter = LetterOf(unknown_);
  if (claimed.empty()) return Wrong(reasons::AnyValue(letter), reasons::kRuleSameSolution);
  if (RealRootCount(claimed) == 0 && RealRootCount(target_) > 0)
    return Wrong(std::string(reasons::kNoSolution), reasons::kRuleSameSolution);
  // Every root of the line solves the equation, but some solution is missing.
  if (Degree(claimed) >= 1 && RootsWithin(claimed, target_))
    return MissingRoot([&](const Rational& root) { return Evaluate(claimed, root) == 0; });
  const auto ends = ChainEnds(statement);
  if (ends && !ProductFactors(statement.groups[0][0], line).empty()) {
    const NumberValues written = WrittenValues(line);
    const Poly expanded = PolyOf(*ends->first, written) - PolyOf(*ends->second, written);
    return Wrong(reasons::WrongFactors(expanded.Text()), reasons::kRuleSameSolution);
  }
  return Wrong(reasons::ValueSlip(letter, lastCorrectLine_, RootsText(claimed)),
               reasons::kRuleSameSolution);
}

}  // namespace zanbar::check::detail
