// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/one_unknown_judge.h"

#include <algorithm>

#include "check/core/arithmetic.h"
#include "check/core/line_shapes.h"
#include "check/core/reasons.h"

namespace zanbar::check::detail {

// Judges each line of a one-unknown equation by comparing the roots it claims with those of
// target_, the equation's left side less its right. JudgeStatement sends a statement on by kind.
// For equations the arithmetic is checked first, then JudgeClaim compares exact polynomials, and
// JudgeRoots takes over when a value is irrational. A right line ends in Accept, which can move
// the last correct line, or in AcceptBranch, which gathers roots until all are given. Later
// verdicts and MissingAtEnd read that state, so lines must be judged in their written order.
std::vector<const Equation*> OneUnknownJudge::Claims(const std::vector<Equation>& group) {
  std::vector<const Equation*> claims;
  // "س=2+3=5" is two equations: "2+3=5" continues the chain with numbers only and is dropped,
  // while arithmetic that opens a chain stays. The pointers lead into the group, which must
  // outlive them.
  for (const auto& equation : group)
    if (!equation.continuesChain || !IsArithmetic(equation)) claims.push_back(&equation);
  return claims;
}

// The members are initialised in the order the class declares them, and each needs the one before:
// known_ must be filled before equation_, and equation_ before target_. For "س²+6=5س" target_ is
// {6, -5, 1}, by rising power.
OneUnknownJudge::OneUnknownJudge(Unknown unknown, const Poly& left, const Poly& right,
                                 KnownValues known)
    : unknown_(unknown),
      known_(std::move(known)),
      equation_{WithKnownValues(left, known_), WithKnownValues(right, known_)},
      target_((equation_.left - equation_.right).Coefficients(unknown)),
      lastCorrect_(equation_) {}

// Starts again from the section's equation, not from the last correct line, so no open branch,
// discriminant or lost root is carried over.
std::unique_ptr<Judge> OneUnknownJudge::Fresh() const {
  return std::make_unique<OneUnknownJudge>(unknown_, equation_.left, equation_.right, known_);
}

// PolyOf may throw Irrational here; the callers catch it.
std::optional<Sides> OneUnknownJudge::ChainSides(const Statement& statement,
                                                 const NumberValues& values) {
  const auto ends = ChainEnds(statement);
  if (!ends) return std::nullopt;
  return Sides{PolyOf(*ends->first, values), PolyOf(*ends->second, values)};
}

std::unique_ptr<Judge> OneUnknownJudge::JudgeOfLine(const ParsedLine& line,
                                                    const Statement& statement) const {
  if (statement.kind != Statement::Kind::Equations) return nullptr;
  try {
    const auto sides = ChainSides(statement, WrittenValues(line));
    if (!sides) return nullptr;
    const Poly poly = WithKnownValues(sides->left - sides->right, known_);
    // The test is made on the difference of the sides, after the known values are put in, so an
    // unknown that cancels out does not count as present.
    if (poly.Has(TheOtherUnknown(unknown_)) || !poly.Has(unknown_)) return nullptr;
    return std::make_unique<OneUnknownJudge>(unknown_, sides->left, sides->right, known_);
  } catch (const Failure&) {
  } catch (const Irrational&) {
  }
  return nullptr;
}

Verdict OneUnknownJudge::JudgeStatement(const ParsedLine& line, const Statement& statement) {
  switch (statement.kind) {
    case Statement::Kind::EmptySet:
      // Only real roots count here: "س²+1=0" has complex roots and its set is still empty. The
      // zero polynomial is an empty list and holds for every value, so it gets its own reason
      // below.
      if (!target_.empty() && RealRootCount(target_) == 0) return {Mark::Correct, {}, true};
      if (target_.empty())
        return Wrong(reasons::AnyValue(LetterOf(unknown_)), reasons::kRuleSameSolution);
      return Wrong(std::string(reasons::kNotEmpty), reasons::kRuleSubstitute);
    case Statement::Kind::Endless:
      // Only the zero polynomial has endless solutions; any other has finitely many roots.
      if (target_.empty()) return {Mark::Correct, {}, true};
      return Wrong(std::string(reasons::kNotEndless), reasons::kRuleSubstitute);
    case Statement::Kind::Set:
      return JudgeSet(line, statement);
    case Statement::Kind::Named:
      return JudgeNamed(line, statement);
    case Statement::Kind::Assumption:
      return JudgePutIn(line, statement);
    default:
      return JudgeEquations(line, statement);
  }
}

OneUnknownPoly OneUnknownJudge::InTheUnknown(const Poly& poly) const {
  const Poly known = WithKnownValues(poly, known_);
  const Unknown other = TheOtherUnknown(unknown_);
  // A line that still holds the other unknown cannot be compared with target_. The Failure is not
  // caught in JudgeEquations and goes on to its caller.
  if (known.Has(other)) throw Failure{reasons::OtherUnknown(LetterOf(unknown_), LetterOf(other))};
  return known.Coefficients(unknown_);
}

OneUnknownPoly OneUnknownJudge::StatementPoly(const Statement& statement,
                                              const NumberValues& values) const {
  // Starts at 1 so that the first group multiplies in unchanged. "س=2 أو س=3" gives (س-2)(س-3),
  // that is {6, -5, 1}.
  OneUnknownPoly product{1};
  for (const auto& group : statement.groups) {
    OneUnknownPoly common;
    bool first = true;
    for (const Equation* equation : Claims(group)) {
      const OneUnknownPoly poly =
          InTheUnknown(PolyOf(equation->left, values) - PolyOf(equation->right, values));
      // Equations of one group must hold together, so only their common roots stay: "س²=4" with
      // "س=2" leaves س-2. The first polynomial is taken as it is, since common is still the zero
      // polynomial then.
      common = first ? poly : Gcd(common, poly);
      first = false;
    }
    product = Multiply(product, common);
  }
  return product;
}

Sides OneUnknownJudge::SidesOf(const Poly& left, const Poly& right) const {
  return {WithKnownValues(left, known_), WithKnownValues(right, known_)};
}

Verdict OneUnknownJudge::JudgeEquations(const ParsedLine& line, const Statement& statement) {
  const bool check = IsArithmetic(statement);
  Verdict arithmetic = ArithmeticOf(line, statement, check);
  // A slip in the numbers is told before any question of roots, and a line of numbers only has
  // nothing more to judge.
  if (arithmetic.mark == Mark::Wrong || check) return arithmetic;
  Verdict verdict;
  try {
    verdict = JudgeClaim(line, statement);
  } catch (const Irrational&) {
    // JudgeClaim builds its polynomial before it changes any state, so a root it cannot hold
    // exactly can be judged afresh here.
    verdict = JudgeRoots(line, statement);
  }
  // The weaker mark wins: a right claim reached through rounded arithmetic is only Rounded. Wrong
  // and Remark stay as they are.
  if (verdict.mark == Mark::Correct && arithmetic.mark == Mark::Rounded)
    verdict.mark = Mark::Rounded;
  return verdict;
}

Verdict OneUnknownJudge::JudgeClaim(const ParsedLine& line, const Statement& statement) {
  const NumberValues written = WrittenValues(line);
  const OneUnknownPoly claimed = StatementPoly(statement, written);
  const bool solved = IsSolvedForm(statement, unknown_, line);
  // A continuing line counts as part of a branch only while one is open; otherwise it must give
  // all the roots.
  const bool partial =
      line.branch == Branch::Opens || (line.branch == Branch::Continues && branchOpen_);
  const bool rounded = HasRoundedNumber(line, statement);
  std::set<size_t> held;
  if (partial) {
    // The degree test keeps out constants: they have no roots, so RootsWithin would hold for them
    // with nothing claimed. The exact test comes before the rounded one, so an exact line is not
    // marked Rounded.
    if (Degree(claimed) > 0 && RootsWithin(claimed, target_))
      return AcceptBranch(Mark::Correct, solved, RootIndices(claimed));
    if (rounded && RoundedEquations(line, statement, true, held))
      return AcceptBranch(Mark::Rounded, solved, held);
  } else {
    if (SameRoots(claimed, target_)) return Accept(Mark::Correct, solved, line, statement);
    if (rounded && RoundedEquations(line, statement, false, held))
      return Accept(Mark::Rounded, solved, line, statement);
    // One root of two, on a line of its own: "س - 2 = 0", "س = 2", the other to follow.
    if (Degree(claimed) == 1 && Degree(target_) == 2 && RootsWithin(claimed, target_)) {
      // Dividing by the unknown loses the root 0: the line is true, the note says what it lost.
      const bool divided = DividedByTheUnknown(claimed);
      // Stays set once a line has divided, so that MissingAtEnd can name this cause at the end.
      dividedByTheUnknown_ = dividedByTheUnknown_ || divided;
      Verdict verdict = AcceptBranch(Mark::Correct, solved, RootIndices(claimed));
      if (divided) {
        // AcceptBranch leaves lastCorrect_ alone, so the text shows the line as it stood before
        // the division. The mark stays Correct; only the note, slip and hint are added.
        const Slip slip = Named(SlipId::DividedByUnknown,
                                {{"unknown", std::string(LetterOf(unknown_))},
                                 {"line", (lastCorrect_.left - lastCorrect_.right).Text() + "=0"}});
        verdict.note = slip.reason;
        verdict.slip = slip.id;
        verdict.hint = slip.hint;
      }
      return verdict;
    }
    if (rounded && Degree(target_) == 2 && RoundedEquations(line, statement, true, held))
      return AcceptBranch(Mark::Rounded, solved, held);
  }
  // The explanations go from the most particular to the most general: a term moved wrongly, then
  // wrong values, then a wrong equation. Values are blamed only when every group gives one.
  if (auto wrong = MoveWrong(line, statement)) return *wrong;
  std::vector<const Expression*> values;
  for (const auto& group : statement.groups)
    if (const Expression* answer = AnswerOf(group, unknown_)) values.push_back(answer);
  if (!values.empty() && values.size() == statement.groups.size()) return AnswerWrong(line, values);
  return EquationWrong(line, statement, claimed);
}

// Roots written with "√": each side a value or linear in the unknown.
Verdict OneUnknownJudge::JudgeRoots(const ParsedLine& line, const Statement& statement) {
  const NumberValues written = WrittenValues(line);
  std::vector<Surd> roots;
  for (const auto& group : statement.groups) {
    const auto claims = Claims(group);
    if (claims.size() != 1) return {Mark::Remark};
    const Equation& equation = *claims.front();
    const bool leftValue = !HasUnknown(equation.left);
    const auto value = SurdOf(leftValue ? equation.left : equation.right, written);
    // Exactly one side must hold the unknown; with both or neither there is no root to read off.
    if (!value || (leftValue == !HasUnknown(equation.right))) return {Mark::Remark};
    OneUnknownPoly side;
    try {
      side = InTheUnknown(PolyOf(leftValue ? equation.right : equation.left, written));
    } catch (const Irrational&) {
      return {Mark::Remark};
    }
    if (Degree(side) != 1) return {Mark::Remark};
    // Solves side[1]·س + side[0] = value. For "2س-1=√5" the side is {-1, 2}, so the root is 1/2 +
    // (1/2)√5.
    roots.push_back(
        {(value->rational - side[0]) / side[1], value->coefficient / side[1], value->radicand});
  }
  std::vector<Surd> distinct;
  std::set<size_t> indices;
  for (const auto& root : roots) {
    const auto at = EvaluateAt(target_, root);
    if (!at) return {Mark::Remark};
    if (!at->IsZero()) {
      const double approximate = root.Approximate();
      // The root is known to be wrong by exact evaluation; the approximation serves only to
      // explain it, first as a slip in the formula.
      if (auto slip = FormulaSlip({Rational(approximate), Rational(approximate)}, true))
        return *slip;
      return Wrong(
          reasons::ValueSlip(LetterOf(unknown_), lastCorrectLine_, ApproximateText(approximate)),
          reasons::kRuleSameSolution);
    }
    indices.insert(RootIndex(root.Approximate()));
    // A root written twice must count once, or it would pass for both roots. Two roots whose
    // difference cannot be formed count as different.
    if (std::none_of(distinct.begin(), distinct.end(), [&](const Surd& other) {
          const auto difference = Difference(root, other);
          return difference && difference->IsZero();
        }))
      distinct.push_back(root);
  }
  const bool solved = IsSolvedForm(statement, unknown_, line);
  if (line.branch == Branch::Opens || (line.branch == Branch::Continues && branchOpen_))
    return AcceptBranch(Mark::Correct, solved, indices);
  // Each root here has already been shown to satisfy target_, so an equal count means none is
  // missing. For "س²=2", "س=√2" alone is one of two and opens a branch.
  if (static_cast<int>(distinct.size()) == RealRootCount(target_))
    return Accept(Mark::Correct, solved, line, statement);
  return AcceptBranch(Mark::Correct, solved, indices);
}

Verdict OneUnknownJudge::Accept(Mark mark, bool solved, const ParsedLine& line,
                                const Statement& statement) {
  try {
    // When there are no single chain's sides to take, or they are irrational, the last correct
    // line stays as it was, but the branch is closed all the same.
    if (const auto sides = ChainSides(statement, WrittenValues(line))) {
      lastCorrect_ = SidesOf(sides->left, sides->right);
      lastCorrectLine_ = CurrentLine();
      lastCorrectFactored_ = !ProductFactors(statement.groups[0][0], line).empty();
    }
  } catch (const Irrational&) {
  }
  branchOpen_ = false;
  branch_.clear();
  return {mark, {}, solved};
}

Verdict OneUnknownJudge::AcceptBranch(Mark mark, bool solved, const std::set<size_t>& roots) {
  branch_.insert(roots.begin(), roots.end());
  branchOpen_ = true;
  // For roots 2 and 3, "س=2" gives index 0 and is not yet solved; "س=3" adds index 1 and is. Being
  // a set, branch_ does not grow when a root is repeated.
  const bool every = static_cast<int>(branch_.size()) == RealRootCount(target_);
  return {mark, {}, solved && every};
}

std::string OneUnknownJudge::MissingAtEnd() const {
  if (!branchOpen_ || static_cast<int>(branch_.size()) >= RealRootCount(target_)) return {};
  const SlipFill fill{{"unknown", std::string(LetterOf(unknown_))}};
  if (dividedByTheUnknown_) return Named(SlipId::DividedByUnknown, fill).reason;
  // Without a term of degree one the roots are opposite, as in "س²=9", so the missing one is put
  // down to a forgotten ±.
  const bool plusOrMinus = Degree(target_) == 2 && target_[1] == 0;
  return Named(plusOrMinus ? SlipId::PlusMinusForgotten : SlipId::LostRoot, fill).reason;
}

bool OneUnknownJudge::DividedByTheUnknown(const OneUnknownPoly& claimed) const {
  // In a line already written as a product, giving one factor's root is reading the product, not
  // dividing.
  if (lastCorrectFactored_) return false;
  const OneUnknownPoly last = (lastCorrect_.left - lastCorrect_.right).Coefficients(unknown_);
  // The last line must have the root 0 and the claimed one must not. The degree is compared first,
  // so the zero polynomial is not indexed.
  if (Degree(last) != Degree(claimed) + 1 || last[0] != 0 || claimed[0] == 0) return false;
  const OneUnknownPoly quotient(last.begin() + 1, last.end());
  // The division may come with a change of scale: "س²-5س=0" leaves {-5, 1}, and "2س-10=0" matches
  // it with scale 1/2.
  const Rational scale = quotient.back() / claimed.back();
  for (size_t power = 0; power < claimed.size(); ++power)
    if (claimed[power] * scale != quotient[power]) return false;
  return true;
}

Verdict OneUnknownJudge::JudgePutIn(const ParsedLine& line, const Statement& statement) {
  const auto& groups = statement.groups;
  const Expression* value =
      groups.size() == 1 && groups[0].size() == 1 ? SolvedValue(groups[0][0]) : nullptr;
  if (!value || SolvedUnknown(groups[0][0]) != unknown_) return JudgeEquations(line, statement);
  Rational number;
  try {
    number = PolyOf(*value, WrittenValues(line)).Constant();
  } catch (const Irrational&) {
    return {Mark::Remark};
  }
  // Returns without Accept or AcceptBranch, so a check changes neither the last correct line nor
  // the roots gathered.
  if (Evaluate(target_, number) == 0) return {Mark::Correct};
  if (HasRoundedNumber(line, {value})) {
    const Range range = ValueRange(line, *value);
    // For "س²=2", 1.41 fails exactly, as its square is 1.9881, but the values that round to it
    // include √2.
    if (RealRootsBetween(target_, range.low, range.high) > 0) return {Mark::Rounded};
  }
  return AnswerWrong(line, {value});
}

size_t OneUnknownJudge::RootIndex(double value) const {
  if (Degree(target_) != 2 || RealRootCount(target_) < 2) return 0;
  // The vertex lies midway between the two roots whatever the sign of the leading coefficient: for
  // roots 2 and 3 it is 5/2, so 2 gives 0 and 3 gives 1.
  const Rational vertex = -target_[1] / (2 * target_[2]);
  return value < vertex.get_d() ? 0 : 1;
}

std::set<size_t> OneUnknownJudge::RootIndices(const OneUnknownPoly& claimed) const {
  std::set<size_t> indices;
  const auto roots = RationalRoots(claimed);
  // Call only for a polynomial whose roots are known to lie within target_. A quadratic with no
  // rational root then has both roots of a quadratic target_, so every index is taken.
  if (roots.empty() || Degree(claimed) > 2) {
    for (int index = 0; index < RealRootCount(target_); ++index)
      indices.insert(static_cast<size_t>(index));
    return indices;
  }
  for (const auto& root : roots) indices.insert(RootIndex(root.get_d()));
  return indices;
}

}  // namespace zanbar::check::detail
