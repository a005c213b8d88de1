// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/system_judge.h"

#include "check/core/arithmetic.h"
#include "check/core/expression_value.h"
#include "check/core/line_shapes.h"
#include "check/core/one_unknown_judge.h"
#include "check/core/reasons.h"
#include "check/core/rounding.h"
#include "check/core/slip_table.h"

namespace zanbar::check::detail {
namespace {

// The coefficients of a linear polynomial a·x + b·y + c, as a row {a, b, c}.
std::array<Rational, 3> RowOf(const Poly& poly) {
  // The constant keeps the sign it has in left less right: "س+ص=3" gives {1, 1, -3}. Terms of
  // higher degree have no place in the row, so the caller rules them out first.
  return {poly.Coefficient(1, 0), poly.Coefficient(0, 1), Rational(poly.Constant())};
}

}  // namespace

// The equations are moved in first, and the two polynomials are then built from the stored copies,
// not from the parameters, which are already moved from. This relies on equations_ being declared
// before first_ and second_ in the class.
SystemJudge::SystemJudge(Sides first, Sides second)
    : equations_{std::move(first), std::move(second)},
      first_(equations_[0].left - equations_[0].right),
      second_(equations_[1].left - equations_[1].right) {
  // The boxes' a1·x + b1·y = c1 and a2·x + b2·y = c2, solved by Cramer's rule.
  const Rational a1 = first_.Coefficient(1, 0), b1 = first_.Coefficient(0, 1),
                 c1 = -first_.Constant();
  // The polynomial is left less right, so its constant is the right-hand number with its sign
  // changed; the minus turns it back.
  const Rational a2 = second_.Coefficient(1, 0), b2 = second_.Coefficient(0, 1),
                 c2 = -second_.Constant();
  // For "س+ص=5" and "س-ص=1" the determinant is 1×(-1) - 1×1 = -2, so x = (-5 - 1) ÷ -2 = 3 and y =
  // (1 - 5) ÷ -2 = 2.
  const Rational determinant = a1 * b2 - a2 * b1;
  if (determinant != 0) {
    solution_ = std::pair{Rational((c1 * b2 - c2 * b1) / determinant),
                          Rational((a1 * c2 - a2 * c1) / determinant)};
  } else {
    // With no single point, the lines are one line or parallel, and parallel is the state where
    // solution_ is empty and coincident_ false. Both products are needed: for x=1 and x=2 the
    // first compares 0 with 0, and only the second, 2 against 1, tells them apart.
    coincident_ = b1 * c2 == c1 * b2 && a1 * c2 == a2 * c1;
  }
}

// Only the equations are handed on, so the new judge starts with no last correct line and no
// values given.
std::unique_ptr<Judge> SystemJudge::Fresh() const {
  return std::make_unique<SystemJudge>(equations_[0], equations_[1]);
}

// A line holding exactly one of the unknowns gets a judge of its own, started from that line's two
// sides with no known values. It is built from the line as written, whether or not the line agrees
// with the system.
std::unique_ptr<Judge> SystemJudge::JudgeOfLine(const ParsedLine& line,
                                                const Statement& statement) const {
  if (statement.kind != Statement::Kind::Equations) return nullptr;
  try {
    const auto sides = OneUnknownJudge::ChainSides(statement, WrittenValues(line));
    if (!sides) return nullptr;
    const Poly poly = sides->left - sides->right;
    for (const Unknown unknown : {Unknown::X, Unknown::Y})
      if (poly.Has(unknown) && !poly.Has(TheOtherUnknown(unknown)))
        return std::make_unique<OneUnknownJudge>(unknown, sides->left, sides->right, KnownValues{});
  } catch (const Failure&) {
  } catch (const Irrational&) {
  }
  // Reached by a line with both unknowns or neither, and by one whose values raise a Failure or an
  // Irrational.
  return nullptr;
}

// Tests a line against a value the caller supplies, not against solution_, so work carried on from
// a wrong value can still be recognised. With "س+ص=5" and x taken as 2, the line "2ص=6" follows,
// though the true x may be 3.
bool SystemJudge::FollowsWith(const ParsedLine& line, const Statement& statement, Unknown unknown,
                              const Rational& value) const {
  try {
    const auto sides = OneUnknownJudge::ChainSides(statement, WrittenValues(line));
    if (!sides) return false;
    const KnownValues known{{unknown, value}};
    const Poly poly = WithKnownValues(sides->left - sides->right, known);
    // Once the value is put in, a line that merely restates it, such as "س=2" for x = 2, becomes
    // zero and does not count as following.
    if (poly.IsZero()) return false;
    // A multiple of either equation with the value put in.
    for (const Poly* equation : {&first_, &second_}) {
      // An equation the value satisfies by itself leaves no terms; it must be skipped because the
      // next step reads the first term.
      const Poly put = WithKnownValues(*equation, known);
      if (put.IsZero()) continue;
      const auto& [powers, coefficient] = *put.Terms().begin();
      const Rational factor = poly.Coefficient(powers.first, powers.second) / coefficient;
      if (factor != 0 && put.Scaled(factor) == poly) return true;
    }
  } catch (const Failure&) {
  } catch (const Irrational&) {
  }
  return false;
}

// Tries the stages from the end of the work backwards: no single solution, both values given, a
// last correct line in one unknown, and otherwise the elimination of y.
Hint SystemJudge::NextStep() const {
  if (!solution_) return {std::string(reasons::kRuleCompareCoefficients), {}, {}};
  if (givenX_ && givenY_) return {std::string(reasons::kRuleWritePair), {}, {}};
  // A line in one unknown: its own next step.
  if (lastCorrect_) {
    const Poly poly = lastCorrect_->left - lastCorrect_->right;
    for (const Unknown unknown : {Unknown::X, Unknown::Y})
      if (poly.Has(unknown) && !poly.Has(TheOtherUnknown(unknown))) {
        // A temporary judge of that line supplies the hint. When it has no rule left, or would
        // have the solution set written, the unknown is found, but the system still needs the
        // other one, so substitution takes the place of that hint.
        const OneUnknownJudge line(unknown, lastCorrect_->left, lastCorrect_->right, KnownValues{});
        Hint next = line.NextStep();
        if (!next.rule.empty() && next.rule != reasons::kRuleWriteSet) return next;
        // Its value found: put it in the first equation.
        const Rational value = unknown == Unknown::X ? solution_->first : solution_->second;
        // The number put in is the exact one from solution_, even if the line gave it rounded. For
        // "2س+3ص=12" and x = 3 the hint's line is "2×(3)+3ص=12".
        const Rational a = first_.Coefficient(1, 0), b = first_.Coefficient(0, 1);
        const std::string put =
            unknown == Unknown::X
                ? ReasonNumber(a) + "×(" + ReasonNumber(value) + ")+" + ReasonNumber(b) + "ص"
                : ReasonNumber(a) + "س+" + ReasonNumber(b) + "×(" + ReasonNumber(value) + ")";
        return {std::string(reasons::kRuleSubstituteFound), reasons::LineName(0),
                put + "=" + ReasonNumber(-first_.Constant())};
      }
  }
  // Eliminate y: the first equation times b2, the second times b1, one less the other.
  const Rational a1 = first_.Coefficient(1, 0), b1 = first_.Coefficient(0, 1),
                 c1 = -first_.Constant();
  const Rational a2 = second_.Coefficient(1, 0), b2 = second_.Coefficient(0, 1),
                 c2 = -second_.Constant();
  // An equation without y already gives x by one division. A single solution is certain here, so
  // the determinant is not zero: b1 and b2 cannot both be zero, and the equation lacking y has a
  // nonzero x coefficient to divide by.
  if (b1 == 0 || b2 == 0) {
    const bool firstAlone = b1 == 0;
    const std::string a = ReasonNumber(firstAlone ? a1 : a2);
    return {std::string(reasons::kRuleDivide), reasons::LineName(0),
            a + "س÷" + a + "=" + ReasonNumber(firstAlone ? c1 : c2) + "÷" + a};
  }
  // The term c2·b1 is subtracted, so a negative one is printed as "+" and its absolute value. For
  // "س+ص=5" and "س-ص=-1" it is -1, and the line reads "-2س=-5+1".
  return {std::string(reasons::kRuleEliminate),
          reasons::Multipliers(ReasonNumber(b2), ReasonNumber(b1)),
          ReasonNumber(a1 * b2 - a2 * b1) + "س=" + ReasonNumber(c1 * b2) +
              (c2 * b1 < 0 ? "+" : "-") + ReasonNumber(abs(c2 * b1))};
}

// The hint's later stages come from the judge's state: the line to compare with is the last
// correct one, and the corrected line is the next step from there, not a repair of the pupil's own
// line.
Verdict SystemJudge::Wrong(std::string reason, std::string_view rule) const {
  return {Mark::Wrong,
          std::move(reason),
          false,
          0,
          {std::string(rule), reasons::CompareWith(lastCorrectLine_), Corrected(NextStep())}};
}

// Answers about the whole solution set are settled in the switch. Other lines pass through
// arithmetic, then a written pair, then the equations, and the first of these to decide ends the
// check.
Verdict SystemJudge::JudgeStatement(const ParsedLine& line, const Statement& statement) {
  switch (statement.kind) {
    case Statement::Kind::EmptySet:
      // Right only for parallel lines; the reason for a wrong one depends on whether there is one
      // solution or endless ones.
      if (!solution_ && !coincident_) return {Mark::Correct, {}, true};
      return Wrong(std::string(solution_ ? reasons::kSystemHasOne : reasons::kSystemHasMany),
                   reasons::kRuleTwoUnknowns);
    case Statement::Kind::Endless:
      if (coincident_) return {Mark::Correct, {}, true};
      return Wrong(std::string(solution_ ? reasons::kSystemHasOne : reasons::kSystemHasNone),
                   reasons::kRuleTwoUnknowns);
    case Statement::Kind::Set:
      return Points(line, statement.elements);
    // A named value is judged by its arithmetic alone and never compared with the equations;
    // without any groups it is only a remark.
    case Statement::Kind::Named: {
      Verdict arithmetic = ArithmeticOf(line, statement, true);
      return statement.groups.empty() ? Verdict{Mark::Remark} : arithmetic;
    }
    default:
      break;
  }
  // A false line without unknowns is what parallel lines give ("0=5"); otherwise it is a slip.
  const bool check = IsArithmetic(statement) && (solution_ || coincident_);
  Verdict arithmetic = ArithmeticOf(line, statement, check);
  // A line of numbers only ends here when the system has solutions, since it says nothing about
  // them. For parallel lines `check` is false, and the line may go on to Equations.
  if (arithmetic.mark == Mark::Wrong || check) return arithmetic;
  // A line giving both unknowns is judged as one pair, so a swapped order is recognised there too.
  if (auto pair = SolvedPair(statement)) return Points(line, {{*pair->first, *pair->second}});
  Verdict verdict = Equations(line, statement);
  // Rounding in the arithmetic lowers a right line to Rounded but never lifts a wrong one.
  if (verdict.mark != Mark::Wrong && arithmetic.mark == Mark::Rounded) verdict.mark = Mark::Rounded;
  // Answers records values in the judge, so it must run only for lines that were not marked wrong.
  if (verdict.mark != Mark::Wrong) verdict.finalAnswer = Answers(line, statement);
  return verdict;
}

// The first correct value returns false and the second true: "س=3" and then "ص=2" makes the second
// line the final answer. A line with several alternative groups fixes no value and is left out.
bool SystemJudge::Answers(const ParsedLine& line, const Statement& statement) {
  if (!solution_ || statement.groups.size() != 1) return false;
  for (const Unknown unknown : {Unknown::X, Unknown::Y}) {
    const Expression* answer = AnswerOf(statement.groups[0], unknown);
    if (!answer || !IsSimpleValue(*answer, line)) continue;
    // The system's exact value is stored, not the written one, which may be rounded.
    const Rational value = unknown == Unknown::X ? solution_->first : solution_->second;
    (unknown == Unknown::X ? givenX_ : givenY_) = value;
    return givenX_ && givenY_;
  }
  return false;
}

// Checks shape and count before any numbers: each element needs two values, parallel lines accept
// no pair, and a single solution accepts exactly one. A common line may be given several pairs,
// each tested in turn.
Verdict SystemJudge::Points(const ParsedLine& line,
                            const std::vector<std::vector<Expression>>& elements) const {
  for (const auto& element : elements)
    if (element.size() != 2)
      return Wrong(std::string(reasons::kPairsNeeded), reasons::kRuleTwoUnknowns);
  if (!solution_ && !coincident_)
    return Wrong(std::string(reasons::kSystemHasNone), reasons::kRuleTwoUnknowns);
  if (solution_ && elements.size() != 1)
    return Wrong(std::string(reasons::kOnePairOnly), reasons::kRuleTwoUnknowns);
  const NumberValues written = WrittenValues(line);
  Mark mark = Mark::Correct;
  for (const auto& element : elements) {
    const Rational xValue = PolyOf(element[0], written).Constant(),
                   yValue = PolyOf(element[1], written).Constant();
    // Kept apart from the second test so that the reason can name the equation that fails.
    const bool firstFails = first_.At(xValue, yValue) != 0;
    if (!firstFails && second_.At(xValue, yValue) == 0) continue;
    // A pair that misses exactly is accepted as rounded only if the ranges of both values hold the
    // solution and at least one number really is rounded.
    if (solution_ && ValueRange(line, element[0]).Holds(solution_->first) &&
        ValueRange(line, element[1]).Holds(solution_->second) &&
        HasRoundedNumber(line, {&element[0], &element[1]})) {
      mark = Mark::Rounded;
      continue;
    }
    // Comes after the rounding test, so only a pair that is truly wrong is tried the other way
    // round. For the solution (3, 2), the pair (2, 3) is named as swapped.
    if (first_.At(yValue, xValue) == 0 && second_.At(yValue, xValue) == 0)
      return WrongBySlip(SlipId::PairOrder, {});
    const Sides& failing = equations_[firstFails ? 0 : 1];
    // Shows what each side gives: with "س+ص=5" and "س-ص=1", the pair (4, 1) satisfies the first,
    // and the second gives 3 against 1.
    return Wrong(reasons::PairFails(PairText(xValue, yValue), firstFails ? " الأولى" : " الثانية",
                                    ReasonNumber(failing.left.At(xValue, yValue)),
                                    ReasonNumber(failing.right.At(xValue, yValue))),
                 reasons::kRuleTwoUnknowns);
  }
  // Parallel lines have returned already, so this is true for a single solution and false for a
  // common line, where some pairs do not give the whole answer.
  return {mark, {}, solution_.has_value() || !coincident_};
}

// With one solution, being zero at that point is enough, whatever the degree: at (3, 2) even
// "س×ص=6" holds. The other two cases have no single point to test and need their own proofs.
bool SystemJudge::Holds(const Poly& poly) const {
  if (solution_) return poly.At(solution_->first, solution_->second) == 0;
  if (coincident_) return HoldsAlongTheLine(poly);
  return FollowsFromParallels(poly);
}

// Zero all along the common line, its points written (x(t), y(t)).
bool SystemJudge::HoldsAlongTheLine(const Poly& poly) const {
  const Rational xCoefficient = first_.Coefficient(1, 0), yCoefficient = first_.Coefficient(0, 1),
                 rightSide = -first_.Constant();
  // The variable X is borrowed here as the parameter t. Normally x = t and y is solved from the
  // equation; without y in it, x is fixed and y = t, which avoids dividing by zero.
  const Poly parameter = Poly::Variable(Unknown::X);
  const Poly alongX = yCoefficient == 0 ? Poly(rightSide / xCoefficient) : parameter;
  const Poly alongY =
      yCoefficient == 0
          ? parameter
          : (Poly(rightSide) - parameter.Scaled(xCoefficient)).Scaled(1 / yCoefficient);
  Poly along;
  // Puts both expressions into every term, so any power is handled. On 2x + y = 4, y is 4 - 2t,
  // and 4x + 2y - 8 becomes 4t + 8 - 4t - 8, which is zero for every t.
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
  // The rows of two distinct parallels are independent, so a zero determinant means the third row
  // is a combination of them. For "س+ص=2" and "س+ص=5", the line "0=5" has the row {0, 0, -5} and
  // gives -5 + 5 + 0 = 0, while "س=1" gives -3.
  const Rational determinant = first[0] * (second[1] * line[2] - second[2] * line[1]) -
                               first[1] * (second[0] * line[2] - second[2] * line[0]) +
                               first[2] * (second[0] * line[1] - second[1] * line[0]);
  return determinant == 0;
}

// The groups are alternatives: within one, every equation must hold, and one such group makes the
// line right.
Verdict SystemJudge::Equations(const ParsedLine& line, const Statement& statement) {
  const NumberValues written = WrittenValues(line);
  bool anyGroupHolds = false;
  Mark mark = Mark::Correct;
  for (const auto& group : statement.groups) {
    bool allHold = true;
    for (const auto& equation : group) {
      // A later link of a chain made of numbers only, like the end of "س=6÷2=3", says nothing
      // about the unknowns.
      if (equation.continuesChain && IsArithmetic(equation)) continue;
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
  if (!anyGroupHolds) return Wrong(line, statement);
  // Only a line that passed becomes the base for later comparisons and hints, so a wrong line
  // never replaces it.
  if (const auto sides = OneUnknownJudge::ChainSides(statement, written)) {
    lastCorrect_ = *sides;
    lastCorrectLine_ = CurrentLine();
  }
  return {mark};
}

// Works out left less right at the exact solution for the corner values of the rounded numbers;
// the equation passes if zero lies in the range they span. The caller makes sure there is a
// solution.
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

// Looks for a known slip first, then for a wrong value of one unknown, and falls back on the
// general reason. A line that cannot be reduced to two sides gets that reason at once.
Verdict SystemJudge::Wrong(const ParsedLine& line, const Statement& statement) const {
  const NumberValues written = WrittenValues(line);
  const auto sides = OneUnknownJudge::ChainSides(statement, written);
  if (!sides) return Wrong(std::string(reasons::kNotFollowingSystem), reasons::kRuleTwoUnknowns);
  const Sides& now = *sides;
  // Against the last correct line first, then the second equation, then the first.
  std::vector<const Sides*> before;
  if (lastCorrect_) before.push_back(&*lastCorrect_);
  before.insert(before.end(), {&equations_[1], &equations_[0]});
  for (const Sides* earlier : before) {
    auto slip = SlipReason(*earlier, now);
    if (!slip) continue;
    // One of the two equations multiplied on one side: named as the equation it is.
    if (slip->id == SlipId::OneSideOnly && (!lastCorrect_ || earlier != &*lastCorrect_)) {
      const bool second = earlier == &equations_[1];
      // The side that was kept shows which one changed. From "س+ص=5" to "3س+3ص=5" the right is
      // kept, x + y became 3x + 3y, the factor is 3, and the corrected line has 15 on the right.
      const Poly& was = now.left == earlier->left ? earlier->right : earlier->left;
      const Poly& is = now.left == earlier->left ? now.right : now.left;
      const auto& [powers, value] = *was.Terms().begin();
      const Rational factor = is.Coefficient(powers.first, powers.second) / value;
      const Sides both{earlier->left.Scaled(factor), earlier->right.Scaled(factor)};
      // The changed side is named as it stands on the page, where the equation runs from right to
      // left, so the member `right` is called the left side.
      return SlipVerdict(
          Named(SlipId::SecondEquationOneSide,
                {{"side", now.left == earlier->left ? "الطرف الأيسر" : "الطرف الأيمن"},
                 {"equation", second ? "المعادلة الثانية" : "المعادلة الأولى"},
                 {"factor", ReasonNumber(factor)},
                 {"line", both.Text()}}));
    }
    return SlipVerdict(*slip);
  }
  if (!solution_)
    return Wrong(std::string(reasons::kNotFollowingSystem), reasons::kRuleTwoUnknowns);
  const Poly poly = now.left - now.right;
  for (const Unknown unknown : {Unknown::X, Unknown::Y}) {
    if (poly.Has(TheOtherUnknown(unknown)) || poly.Degree(unknown) != 1 || poly.TotalDegree() != 1)
      continue;
    // Solves the line for its single unknown so the reason can quote the value: "2س=8" is 2x - 8,
    // which gives 4.
    const Rational value = -poly.Constant() / poly.Coefficient(unknown == Unknown::X ? 1 : 0,
                                                               unknown == Unknown::Y ? 1 : 0);
    return Wrong(reasons::SystemValueSlip(LetterOf(unknown), ReasonNumber(value)),
                 reasons::kRuleTwoUnknowns);
  }
  // What remains has both unknowns or a higher power, so there is no single value to quote.
  return Wrong(std::string(reasons::kNotFollowingSystem), reasons::kRuleTwoUnknowns);
}

}  // namespace zanbar::check::detail
