// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/two_unknown_judge.h"

#include <algorithm>
#include <set>

#include "check/core/arithmetic.h"
#include "check/core/line_shapes.h"
#include "check/core/reasons.h"
#include "check/core/rounding.h"
#include "check/core/slip_table.h"

namespace zanbar::check::detail {

// Judges a working on one linear equation in two unknowns, statement by statement. JudgeStatement
// sorts out sets, pairs and assumptions first; until an unknown is fixed, the remaining equations
// go to WholeLine, which wants a nonzero multiple of the equation. AssumeValue records a fixed
// unknown in known_ and builds the one-unknown judge assumed_, which then takes those equations,
// while Points goes on testing pairs against the full equation. Wrong and NextStep build hints
// from the same state, so known_, assumed_ and stepsAfterAssumption_ must change together.
// StartLine has to come before JudgeStatement, because the current line number is stored with an
// accepted line.
TwoUnknownJudge::TwoUnknownJudge(Poly left, Poly right, std::optional<Rational> assumedX)
    : equation_{std::move(left), std::move(right)},
      assumedX_(std::move(assumedX)),
      lastCorrect_(equation_) {}

// Carries over the equation and the section's x but none of the progress, so a new working starts
// without an assumption.
std::unique_ptr<Judge> TwoUnknownJudge::Fresh() const {
  return std::make_unique<TwoUnknownJudge>(equation_.left, equation_.right, assumedX_);
}

// Null until an unknown is assumed, so callers must test the result.
std::unique_ptr<Judge> TwoUnknownJudge::JudgeOfLine(const ParsedLine& line,
                                                    const Statement& statement) const {
  return assumed_ ? assumed_->JudgeOfLine(line, statement) : nullptr;
}

Verdict TwoUnknownJudge::Wrong(std::string reason) const {
  return {Mark::Wrong,
          std::move(reason),
          false,
          0,
          {std::string(reasons::kRuleSameSolution), reasons::CompareWith(lastCorrectLine_),
           Corrected(NextStep())}};
}

Verdict TwoUnknownJudge::JudgeStatement(const ParsedLine& line, const Statement& statement) {
  switch (statement.kind) {
    case Statement::Kind::Assumption:
      return Assume(line, statement);
    case Statement::Kind::Set:
      return Points(line, statement.elements);
    case Statement::Kind::EmptySet:
      return Wrong(std::string(reasons::kNotEmpty));
    // Right, but not a final answer: it names no point, so the working stays unfinished.
    case Statement::Kind::Endless:
      return {Mark::Correct};
    case Statement::Kind::Named: {
      Verdict arithmetic = ArithmeticOf(line, statement, true);
      return statement.groups.empty() ? Verdict{Mark::Remark} : arithmetic;
    }
    default:
      break;
  }
  // A statement of pure arithmetic ends here with its own verdict; for the others the arithmetic
  // matters only when it is wrong.
  const bool check = IsArithmetic(statement);
  Verdict arithmetic = ArithmeticOf(line, statement, check);
  if (arithmetic.mark == Mark::Wrong || check) return arithmetic;
  if (auto pair = SolvedPair(statement)) return Points(line, {{*pair->first, *pair->second}});
  // "س = 3", "let x = 3": a line stating the unknown's value is the assumption, however it is
  // introduced, when the equation leaves the unknown free.
  const auto& groups = statement.groups;
  if (groups.size() == 1 && groups[0].size() == 1 && SolvedValue(groups[0][0])) {
    const Unknown unknown = SolvedUnknown(groups[0][0]);
    // With x already known, "ص=2" is an answer for assumed_ to judge, not a second assumption;
    // "س=4" at that point still starts over from the new x.
    if (EquationPoly().Has(TheOtherUnknown(unknown)) && !known_.count(TheOtherUnknown(unknown)))
      return Assume(line, statement);
  }
  // Runs before the test of assumed_ below, so that this same line is already judged with x in
  // place.
  if (!assumed_ && PutsTheFixedXIn(line, statement)) AssumeValue(Unknown::X, *FixedX());
  if (assumed_) {
    assumed_->StartLine(CurrentLine());
    Verdict verdict = assumed_->JudgeStatement(line, statement);
    stepsAfterAssumption_ =
        stepsAfterAssumption_ || verdict.mark == Mark::Correct || verdict.mark == Mark::Rounded;
    // A wrong line that already has a named slip keeps it; the search for another substituted
    // value is for the unnamed ones.
    if (verdict.mark == Mark::Wrong && !verdict.slip)
      if (auto slip = OtherValuePutIn(line, statement)) return *slip;
    return verdict;
  }
  return WholeLine(line, statement);
}

Verdict TwoUnknownJudge::Assume(const ParsedLine& line, const Statement& statement) {
  const auto& group = statement.groups.front();
  if (statement.groups.size() != 1 || group.size() != 1 || !SolvedValue(group[0]))
    return {Mark::Wrong, std::string(reasons::kAssumptionForm)};
  const Unknown unknown = SolvedUnknown(group[0]);
  const Expression& valueExpression = *SolvedValue(group[0]);
  Rational value = PolyOf(valueExpression, WrittenValues(line)).Constant();
  Mark mark = Mark::Correct;
  // "بفرض أن س =1.2" may state the assumed box's 1.25 rounded: the working goes on from 1.25.
  if (unknown == Unknown::X && assumedX_ && *assumedX_ != value &&
      ValueRange(line, valueExpression).Holds(*assumedX_)) {
    value = *assumedX_;
    mark = Mark::Rounded;
  }
  // Tried on a copy, so a rejected assumption leaves known_ and assumed_ as they were.
  KnownValues known = known_;
  known[unknown] = value;
  // A nonzero constant left over means no point has these values: for 2س+2ص=10 with x = 3 known, y
  // = 5 leaves 6+10-10 = 6. With x = 3 alone, 2ص-4 remains and the value passes.
  const Poly rest = WithKnownValues(EquationPoly(), known);
  if (rest.IsConstant() && !rest.IsZero())
    return Wrong(reasons::NoPointThere(LetterOf(unknown), ReasonNumber(value)));
  // The exercise fixes x: another x, or a y that does not go with it, is another point.
  if (const auto fixed = FixedX()) {
    // A y is tested here only while x is unknown; once x is known, the leftover constant above has
    // already caught a y that does not fit.
    const bool otherX = unknown == Unknown::X && value != *fixed;
    const bool otherY =
        unknown == Unknown::Y && known_.count(Unknown::X) == 0 &&
        !WithKnownValues(EquationPoly(), {{Unknown::X, *fixed}, {Unknown::Y, value}}).IsZero();
    if (otherX || otherY) return NotTheFixedX();
  }
  // Repeating the same value must not rebuild assumed_, which would lose the steps already judged.
  if (known_.count(unknown) && known_.at(unknown) == value) return {mark};
  AssumeValue(unknown, value);
  return {mark};
}

// Replaces any earlier one-unknown judge. known_ is updated first because both the unknown left to
// find and the new judge depend on it.
void TwoUnknownJudge::AssumeValue(Unknown unknown, const Rational& value) {
  known_[unknown] = value;
  const Unknown left = known_.count(Unknown::X) ? Unknown::Y : Unknown::X;
  assumed_ = std::make_unique<OneUnknownJudge>(left, equation_.left, equation_.right, known_);
  lastCorrectLine_ = CurrentLine();
  stepsAfterAssumption_ = false;
}

// The hint follows the stage of the working: assume a value, put it into the equation, then
// whatever assumed_ proposes.
Hint TwoUnknownJudge::NextStep() const {
  if (!assumed_) {
    const std::string value = FixedX() ? ReasonNumber(*FixedX()) : "3";
    return {std::string(reasons::kRuleAssume), reasons::FixedValueWhere(FixedX().has_value()),
            "بفرض أن س=" + value};
  }
  const auto x = known_.find(Unknown::X);
  if (!stepsAfterAssumption_ && x != known_.end()) {
    // The value assumed, put into the equation: "2×3+2ص=10".
    const Poly equation = EquationPoly();
    // For 2س+2ص=10 the polynomial is 2س+2ص-10, so a = 2, b = 2 and the right side is the constant
    // negated, 10. A negative b brings its own sign, hence no "+" before it.
    const Rational a = equation.Coefficient(1, 0), b = equation.Coefficient(0, 1);
    const std::string value =
        x->second < 0 ? "(" + ReasonNumber(x->second) + ")" : ReasonNumber(x->second);
    return {std::string(reasons::kRuleSubstituteAssumed), "س=" + ReasonNumber(x->second),
            ReasonNumber(a) + "×" + value + (b < 0 ? "" : "+") + ReasonNumber(b) +
                "ص=" + ReasonNumber(-equation.Constant())};
  }
  // Where the one-unknown judge has no step left or would ask for a solution set, the answer here
  // is a pair. The corrected line stays empty, so the pair is not given away.
  Hint next = assumed_->NextStep();
  if (next.rule.empty() || next.rule == reasons::kRuleWriteSet)
    return {std::string(reasons::kRuleWritePair), {}, {}};
  return next;
}

std::optional<Rational> TwoUnknownJudge::FixedX() const {
  const Poly equation = EquationPoly();
  // If one unknown is missing, as in 2س=6, the equation alone decides x and an assumed value could
  // contradict it.
  if (!assumedX_ || !equation.Has(Unknown::X) || !equation.Has(Unknown::Y)) return std::nullopt;
  return assumedX_;
}

bool TwoUnknownJudge::PutsTheFixedXIn(const ParsedLine& line, const Statement& statement) const {
  if (!FixedX() || statement.kind != Statement::Kind::Equations) return false;
  try {
    // Which x was put in is not checked here: "2×2+2ص=10" passes with x fixed at 3, and the
    // judging that follows finds the wrong value.
    const auto sides = OneUnknownJudge::ChainSides(statement, WrittenValues(line));
    return sides && !(sides->left - sides->right).Has(Unknown::X) &&
           (sides->left - sides->right).Has(Unknown::Y);
  } catch (const Failure&) {
  } catch (const Irrational&) {
  }
  return false;
}

// A line in y alone that is the equation with another x put in: "2×2+2ص=10" for x = 3.
std::optional<Verdict> TwoUnknownJudge::OtherValuePutIn(const ParsedLine& line,
                                                        const Statement& statement) const {
  const auto x = known_.find(Unknown::X);
  if (x == known_.end() || statement.kind != Statement::Kind::Equations) return std::nullopt;
  try {
    const auto sides = OneUnknownJudge::ChainSides(statement, WrittenValues(line));
    if (!sides) return std::nullopt;
    const Poly poly = sides->left - sides->right;
    const Poly equation = EquationPoly();
    const Rational a = equation.Coefficient(1, 0), b = equation.Coefficient(0, 1),
                   c = -equation.Constant();
    // For 2س+2ص=10 and "2×2+2ص=10", p = 2 and q = 4-10 = -6, so the value used is (2×(-6)/2+10)/2
    // = 2. Dividing by p makes the result the same when the pupil has multiplied the line through.
    const Rational p = poly.Coefficient(0, 1), q = poly.Constant();
    if (poly.Has(Unknown::X) || poly.TotalDegree() != 1 || p == 0 || a == 0) return std::nullopt;
    // p·y + q ∝ a·v + b·y − c: v = (b·q/p + c)/a.
    const Rational used = (b * q / p + c) / a;
    // A value with more than two decimals, such as 1/3, is more likely the trace of some other
    // error than a number put in, so no slip is named.
    if (used == x->second || Rational(used * 100).get_den() != 1) return std::nullopt;
    const std::string put =
        ReasonNumber(a) + "×" +
        (x->second < 0 ? "(" + ReasonNumber(x->second) + ")" : ReasonNumber(x->second)) +
        (b < 0 ? "" : "+") + ReasonNumber(b) + "ص=" + ReasonNumber(c);
    return WrongBySlip(SlipId::WrongSubstitution, {{"unknown", "س"},
                                                   {"used", ReasonNumber(used)},
                                                   {"value", ReasonNumber(x->second)},
                                                   {"line", put}});
  } catch (const Failure&) {
  } catch (const Irrational&) {
  }
  return std::nullopt;
}

// Call only when FixedX() holds a value, as it is dereferenced unchecked.
Verdict TwoUnknownJudge::NotTheFixedX() const {
  return WrongBySlip(SlipId::OtherFixedValue,
                     {{"unknown", "س"}, {"value", ReasonNumber(*FixedX())}});
}

// Each pair is tested against the original equation, whatever value the pupil assumed; the first
// bad pair decides.
Verdict TwoUnknownJudge::Points(const ParsedLine& line,
                                const std::vector<std::vector<Expression>>& elements) const {
  const NumberValues written = WrittenValues(line);
  const Poly equation = EquationPoly();
  Mark mark = Mark::Correct;
  for (const auto& element : elements) {
    if (element.size() != 2) return Wrong(std::string(reasons::kPairsNeeded));
    const Rational xValue = PolyOf(element[0], written).Constant(),
                   yValue = PolyOf(element[1], written).Constant();
    // For س+2ص=7, "(2، 3)" gives 8, while (3، 2) gives 7: the order was swapped. This must precede
    // the test of the fixed x, which would otherwise report the 2 as another x.
    if (equation.At(yValue, xValue) == 0 && equation.At(xValue, yValue) != 0 &&
        (!FixedX() || yValue == *FixedX()))
      return WrongBySlip(SlipId::PairOrder, {});
    if (FixedX() && xValue != *FixedX() &&
        !(HasRoundedNumber(line, {&element[0]}) && ValueRange(line, element[0]).Holds(*FixedX())))
      return NotTheFixedX();
    if (equation.At(xValue, yValue) == 0) continue;
    // Off the line as written, the pair may still be on it once read as rounded.
    auto equationAt = [&](const NumberValues& values) {
      return equation.At(PolyOf(element[0], values).Constant(),
                         PolyOf(element[1], values).Constant());
    };
    // The equation is linear in x and y, so if its values over the corners reach zero, some
    // reading of the rounded numbers puts the pair on the line.
    const Corners corners = CornersOf(line, {&element[0], &element[1]});
    if (!corners.empty() && RangeOver(corners, equationAt).Holds(0)) {
      mark = Mark::Rounded;
      continue;
    }
    Verdict wrong = Wrong(reasons::PairFails(PairText(xValue, yValue), "",
                                             ReasonNumber(equation_.left.At(xValue, yValue)),
                                             ReasonNumber(equation_.right.At(xValue, yValue))));
    // The general rule in Wrong speaks of keeping the solution; a failing pair is better explained
    // by substituting it.
    wrong.hint.rule = reasons::kRuleSubstitute;
    return wrong;
  }
  return {mark, {}, true};
}

// Without an assumption a line must be the equation itself, multiplied through.
Verdict TwoUnknownJudge::WholeLine(const ParsedLine& line, const Statement& statement) {
  const NumberValues written = WrittenValues(line);
  Mark mark = Mark::Correct;
  for (const auto& group : statement.groups) {
    for (const auto& equation : group) {
      // Already checked by ArithmeticOf before this method is reached.
      if (IsArithmetic(equation)) continue;
      const Sides now{PolyOf(equation.left, written), PolyOf(equation.right, written)};
      // An exact multiple becomes the line that later slips are compared with. A rounded one does
      // not, so its rounding never enters that comparison.
      if (Proportional(now.left - now.right)) {
        lastCorrect_ = now;
        lastCorrectLine_ = CurrentLine();
        continue;
      }
      if (RoundedProportional(line, equation)) {
        mark = Mark::Rounded;
        continue;
      }
      return WholeLineWrong(now);
    }
  }
  return {mark};
}

// One term of the equation fixes the factor and the whole polynomial must then agree: for
// 2س+2ص=10, "س+ص=5" gives 1/2. A factor of zero is refused, or "0=0" would pass as a multiple. The
// equation must have at least one term.
bool TwoUnknownJudge::Proportional(const Poly& poly) const {
  const Poly equation = EquationPoly();
  const auto& [powers, value] = *equation.Terms().begin();
  const Rational factor = poly.Coefficient(powers.first, powers.second) / value;
  return factor != 0 && equation.Scaled(factor) == poly;
}

// The coefficient of the pivot unknown written exactly, every other one read as rounded.
bool TwoUnknownJudge::RoundedProportional(const ParsedLine& line, const Equation& equation) const {
  const Corners corners = CornersOf(line, {&equation.left, &equation.right});
  if (corners.empty()) return false;
  const Poly target = EquationPoly();
  std::vector<Poly> polys;
  // One polynomial for each corner of the rounded numbers' ranges; below, their spread gives the
  // range of each coefficient.
  corners.ForEach([&](const NumberValues& values) {
    polys.push_back(PolyOf(equation.left, values) - PolyOf(equation.right, values));
  });
  auto coefficientOf = [](const Poly& poly, const std::pair<int, int>& powers) {
    return poly.Coefficient(powers.first, powers.second);
  };
  // The pivot: a term of the equation that the line writes exactly, not rounded.
  std::optional<std::pair<int, int>> pivot;
  for (auto term = target.Terms().rbegin(); term != target.Terms().rend() && !pivot; ++term) {
    const Rational first = coefficientOf(polys.front(), term->first);
    if (first != 0 && std::all_of(polys.begin(), polys.end(), [&](const Poly& poly) {
          return coefficientOf(poly, term->first) == first;
        }))
      pivot = term->first;
  }
  // Without an exactly written term there is no fixed scale to compare the other coefficients by.
  if (!pivot) return false;
  const Rational lead = coefficientOf(polys.front(), *pivot);
  std::set<std::pair<int, int>> powers;
  for (const auto& poly : polys) {
    if (poly.TotalDegree() > 1) return false;
    for (const auto& [termPowers, value] : poly.Terms()) powers.insert(termPowers);
  }
  // Terms of both the line and the equation are compared, so a term missing on one side counts as
  // zero instead of being passed over.
  for (const auto& [termPowers, value] : target.Terms()) powers.insert(termPowers);
  const Rational scale = coefficientOf(target, *pivot);
  // Dividing by the pivot's coefficient removes any common factor. For 1.24س+ص=5 written
  // "1.2س+ص=5", with ص as pivot and 1.2 read as 1.15 to 1.25, the range holds 1.24.
  for (const auto& termPowers : powers) {
    Range range{coefficientOf(polys[0], termPowers) / lead,
                coefficientOf(polys[0], termPowers) / lead};
    for (const auto& poly : polys) range.Include(coefficientOf(poly, termPowers) / lead);
    if (!range.Holds(coefficientOf(target, termPowers) / scale)) return false;
  }
  return true;
}

Verdict TwoUnknownJudge::WholeLineWrong(const Sides& now) const {
  // The most specific reason comes first: a named slip from the last correct line, then a line
  // that lost both unknowns, then a missed point.
  if (auto slip = SlipReason(lastCorrect_, now)) return SlipVerdict(*slip);
  const Poly poly = now.left - now.right;
  if (poly.IsConstant())
    return Wrong(poly.IsZero() ? reasons::AnyValue("س") : std::string(reasons::kNoSolution));
  // A point of the solution line that the line misses; two lines share at most one point.
  const Poly equation = EquationPoly();
  const Rational yCoefficient = equation.Coefficient(0, 1);
  // For 2س+2ص=10 the points are (0، 5), (1، 4), (2، 3); "2س+3ص=10" gives 15 at the first and
  // fails. Without a y term x is fixed and y runs instead: 2س=6 gives (3، 0), (3، 1), (3، 2).
  for (int sample = 0; sample < 3; ++sample) {
    const Rational pointX = yCoefficient == 0
                                ? equation.Coefficient(0, 0) * -1 / equation.Coefficient(1, 0)
                                : Rational(sample);
    const Rational pointY =
        yCoefficient == 0
            ? Rational(sample)
            : (-equation.Coefficient(0, 0) - equation.Coefficient(1, 0) * pointX) / yCoefficient;
    if (poly.At(pointX, pointY) != 0) return Wrong(std::string(reasons::kNotTheEquation));
  }
  // A line of higher degree can pass through all three points, as س×(س+ص-5)=0 does here, and still
  // not be the equation.
  return Wrong(std::string(reasons::kNotFollowing));
}

}  // namespace zanbar::check::detail
