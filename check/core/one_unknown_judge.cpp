// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/one_unknown_judge.h"

#include <algorithm>

#include "check/core/arithmetic.h"
#include "check/core/line_shapes.h"
#include "check/core/reasons.h"

namespace zanbar::check::detail {
namespace {

// The real roots as a pupil reads them: "2 أو 3", exact where they are rational.
std::string RootsText(const OneUnknownPoly& poly) {
  std::vector<std::string> texts;
  // A quadratic with rational coefficients has either only rational roots or none, so one list,
  // exact or approximate, covers the whole answer and the two are never mixed.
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

// The equations of a group that claim something of the unknown: not the arithmetic that
// continues a chain.
std::vector<const Equation*> Claims(const std::vector<Equation>& group) {
  // The pointers lead into the group, so the statement must outlive them. In "س=4/2=2" the step
  // 4/2=2 is dropped and س=4/2 stays; arithmetic that does not continue a chain is kept.
  std::vector<const Equation*> claims;
  for (const auto& equation : group)
    if (!equation.continuesChain || !IsArithmetic(equation)) claims.push_back(&equation);
  return claims;
}

}  // namespace

// The order of the members in the class matters here: known_ must be filled before equation_,
// equation_ before target_ and lastCorrect_. The parameter `known` has been moved from by then, so
// the later initializers read known_.
OneUnknownJudge::OneUnknownJudge(Unknown unknown, const Poly& left, const Poly& right,
                                 KnownValues known)
    : unknown_(unknown),
      known_(std::move(known)),
      equation_{WithKnownValues(left, known_), WithKnownValues(right, known_)},
      target_((equation_.left - equation_.right).Coefficients(unknown)),
      lastCorrect_(equation_) {}

// Built from the section's equation, not from lastCorrect_, so the new judge starts with no
// accepted line and no open branch.
std::unique_ptr<Judge> OneUnknownJudge::Fresh() const {
  return std::make_unique<OneUnknownJudge>(unknown_, equation_.left, equation_.right, known_);
}

// The middle sides of a chain are not compared here. PolyOf may throw Irrational, which
// JudgeOfLine and Accept catch for themselves.
std::optional<Sides> OneUnknownJudge::ChainSides(const Statement& statement,
                                                 const NumberValues& values) {
  const auto ends = ChainEnds(statement);
  if (!ends) return std::nullopt;
  return Sides{PolyOf(*ends->first, values), PolyOf(*ends->second, values)};
}

// Makes a judge for the equation the line itself states, or returns null when the line states no
// single chain or cannot be put as a polynomial in this unknown alone.
std::unique_ptr<Judge> OneUnknownJudge::JudgeOfLine(const ParsedLine& line,
                                                    const Statement& statement) const {
  if (statement.kind != Statement::Kind::Equations) return nullptr;
  try {
    const auto sides = ChainSides(statement, WrittenValues(line));
    if (!sides) return nullptr;
    const Poly poly = WithKnownValues(sides->left - sides->right, known_);
    // The test is made on the difference, so an unknown that cancels out does not count: س+1=س+2
    // leaves only a constant and gives no judge.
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
      // RealRootCount is 0 both for an equation without real roots, such as س²+1=0, and for the
      // empty polynomial, which every value solves. The emptiness test keeps the two apart.
      if (!target_.empty() && RealRootCount(target_) == 0) return {Mark::Correct, {}, true};
      if (target_.empty())
        return Wrong(reasons::AnyValue(LetterOf(unknown_)), reasons::kRuleSameSolution);
      return Wrong(std::string(reasons::kNotEmpty), reasons::kRuleSubstitute);
    case Statement::Kind::Endless:
      // An empty target_ means the two sides are the same polynomial, as in 2س+2=2(س+1).
      if (target_.empty()) return {Mark::Correct, {}, true};
      return Wrong(std::string(reasons::kNotEndless), reasons::kRuleSubstitute);
    case Statement::Kind::Set:
      return JudgeSet(line, statement);
    case Statement::Kind::Named:
      return JudgeNamed(line, statement);
    default:
      return JudgeEquations(line, statement);
  }
}

// Gives the coefficients by power, the constant first, after the known values are put in. Throws
// Failure if the other unknown is still there, since the roots would then depend on it.
OneUnknownPoly OneUnknownJudge::InTheUnknown(const Poly& poly) const {
  const Poly known = WithKnownValues(poly, known_);
  const Unknown other = TheOtherUnknown(unknown_);
  if (known.Has(other)) throw Failure{reasons::OtherUnknown(LetterOf(unknown_), LetterOf(other))};
  return known.Coefficients(unknown_);
}

OneUnknownPoly OneUnknownJudge::StatementPoly(const Statement& statement,
                                              const NumberValues& values) const {
  // Multiplying stands for "or": the groups س=2 and س=3 give (س-2)(س-3), that is س²-5س+6. Starting
  // from 1 leaves the first group unchanged.
  OneUnknownPoly product{1};
  for (const auto& group : statement.groups) {
    OneUnknownPoly common;
    bool first = true;
    for (const Equation* equation : Claims(group)) {
      const OneUnknownPoly poly =
          InTheUnknown(PolyOf(equation->left, values) - PolyOf(equation->right, values));
      // The greatest common divisor stands for "and": س²-4=0 together with س-2=0 keeps only the
      // factor س-2.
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
  // The arithmetic is judged before the claim about the unknown, so a miscalculated step is
  // reported as such and never reaches the comparison of roots. A line of pure arithmetic ends
  // here.
  Verdict arithmetic = ArithmeticOf(line, statement, check);
  if (arithmetic.mark == Mark::Wrong || check) return arithmetic;
  Verdict verdict;
  // JudgeClaim changes the judge's state only in its last step, through Accept or AcceptBranch, so
  // when a number turns out irrational JudgeRoots starts from an unchanged state.
  try {
    verdict = JudgeClaim(line, statement);
  } catch (const Irrational&) {
    verdict = JudgeRoots(line, statement);
  }
  // Rounding in the arithmetic lowers only a Correct verdict; Wrong and Remark stay as they are.
  if (verdict.mark == Mark::Correct && arithmetic.mark == Mark::Rounded)
    verdict.mark = Mark::Rounded;
  return verdict;
}

// Tries the exact comparison first, then the one that allows for rounding, and only then looks for
// the reason of the mistake, from the most specific to the most general.
Verdict OneUnknownJudge::JudgeClaim(const ParsedLine& line, const Statement& statement) {
  const NumberValues written = WrittenValues(line);
  const OneUnknownPoly claimed = StatementPoly(statement, written);
  const bool solved = IsSolvedForm(statement, unknown_, line);
  // A line that continues a branch counts as partial only while a branch is open; otherwise it
  // must give all the roots, like an ordinary line.
  const bool partial =
      line.branch == Branch::Opens || (line.branch == Branch::Continues && branchOpen_);
  const bool rounded = HasRoundedNumber(line, statement);
  std::set<size_t> held;
  if (partial) {
    // The degree test is needed because RootsWithin also accepts a nonzero constant, which has no
    // roots to miss. For س²-5س+6=0 the line س=2 claims س-2, which divides the target, so it is
    // accepted as one root of two.
    if (Degree(claimed) > 0 && RootsWithin(claimed, target_))
      return AcceptBranch(Mark::Correct, solved, RootIndices(claimed));
    if (rounded && RoundedEquations(line, statement, true, held))
      return AcceptBranch(Mark::Rounded, solved, held);
  } else {
    if (SameRoots(claimed, target_)) return Accept(Mark::Correct, solved, line, statement);
    if (rounded && RoundedEquations(line, statement, false, held))
      return Accept(Mark::Rounded, solved, line, statement);
  }
  // A slip in moving terms explains more than a wrong value does, so it is looked for before the
  // line is treated as an answer.
  if (auto wrong = MoveWrong(line, statement)) return *wrong;
  std::vector<const Expression*> values;
  for (const auto& group : statement.groups)
    if (const Expression* answer = AnswerOf(group, unknown_)) values.push_back(answer);
  // AnswerWrong tests values one by one, so it is used only when every group is a bare answer; one
  // group of another form sends the line to EquationWrong.
  if (!values.empty() && values.size() == statement.groups.size()) return AnswerWrong(line, values);
  return EquationWrong(line, statement, claimed);
}

// Roots written with "√": each side a value or linear in the unknown.
Verdict OneUnknownJudge::JudgeRoots(const ParsedLine& line, const Statement& statement) {
  const NumberValues written = WrittenValues(line);
  std::vector<Surd> roots;
  for (const auto& group : statement.groups) {
    const auto claims = Claims(group);
    // What cannot be brought to this form gets a Remark, not Wrong: being unable to read a line
    // does not prove it false.
    if (claims.size() != 1) return {Mark::Remark};
    const Equation& equation = *claims.front();
    const bool leftValue = !HasUnknown(equation.left);
    const auto value = SurdOf(leftValue ? equation.left : equation.right, written);
    // True when both sides are values or both hold the unknown; exactly one side must be a value.
    if (!value || (leftValue == !HasUnknown(equation.right))) return {Mark::Remark};
    OneUnknownPoly side;
    try {
      side = InTheUnknown(PolyOf(leftValue ? equation.right : equation.left, written));
    } catch (const Irrational&) {
      return {Mark::Remark};
    }
    if (Degree(side) != 1) return {Mark::Remark};
    // Solves side[1]·x + side[0] = value for x, keeping the root exact. With س-1=√5 the side is
    // {-1, 1}, so the rational part is (0+1)/1 = 1, the coefficient is 1 and the root is 1+√5.
    roots.push_back(
        {(value->rational - side[0]) / side[1], value->coefficient / side[1], value->radicand});
  }
  std::vector<Surd> distinct;
  std::set<size_t> indices;
  for (const auto& root : roots) {
    const auto at = EvaluateAt(target_, root);
    if (!at) return {Mark::Remark};
    // The value is put into the equation exactly, so a written root is refused only when the
    // result is proved not to be zero.
    if (!at->IsZero())
      return Wrong(reasons::ValueSlip(LetterOf(unknown_), lastCorrectLine_,
                                      ApproximateText(root.Approximate())),
                   reasons::kRuleSameSolution);
    indices.insert(RootIndex(root.Approximate()));
    // Equal roots written twice must count once, or a repeated root would make up for a missing
    // one in the count below. Two roots whose difference cannot be formed are taken as different.
    if (std::none_of(distinct.begin(), distinct.end(), [&](const Surd& other) {
          const auto difference = Difference(root, other);
          return difference && difference->IsZero();
        }))
      distinct.push_back(root);
  }
  const bool solved = IsSolvedForm(statement, unknown_, line);
  if (line.branch == Branch::Opens || (line.branch == Branch::Continues && branchOpen_))
    return AcceptBranch(Mark::Correct, solved, indices);
  if (static_cast<int>(distinct.size()) == RealRootCount(target_))
    return Accept(Mark::Correct, solved, line, statement);
  // No rational root is marked as kept. When a quadratic's roots are irrational, RationalRoots is
  // empty and MissingRoot chooses its reason without asking this test.
  return MissingRoot([](const Rational&) { return false; });
}

// Records the line as the one later lines are compared with, and closes any open branch. A
// statement without a single chain, or with irrational sides, is still accepted but leaves
// lastCorrect_ and its line number at the earlier line.
Verdict OneUnknownJudge::Accept(Mark mark, bool solved, const ParsedLine& line,
                                const Statement& statement) {
  try {
    if (const auto sides = ChainSides(statement, WrittenValues(line))) {
      lastCorrect_ = SidesOf(sides->left, sides->right);
      lastCorrectLine_ = CurrentLine();
    }
  } catch (const Irrational&) {
  }
  branchOpen_ = false;
  branch_.clear();
  return {mark, {}, solved};
}

// Gathers the roots given so far and calls the answer solved once all are there: for س²-5س+6=0 the
// line س=2 gives {0}, one of two, and س=3 completes {0, 1}. lastCorrect_ is not moved, because a
// line with only some of the roots does not match the whole equation.
Verdict OneUnknownJudge::AcceptBranch(Mark mark, bool solved, const std::set<size_t>& roots) {
  branch_.insert(roots.begin(), roots.end());
  branchOpen_ = true;
  const bool every = static_cast<int>(branch_.size()) == RealRootCount(target_);
  return {mark, {}, solved && every};
}

Verdict OneUnknownJudge::JudgeSet(const ParsedLine& line, const Statement& statement) {
  const NumberValues written = WrittenValues(line);
  std::vector<const Expression*> values;
  for (const auto& element : statement.elements) {
    // An element with several values is a pair, which cannot solve an equation in one unknown.
    if (element.size() != 1)
      return Wrong(std::string(reasons::kValuesNotPairs), reasons::kRuleSubstitute);
    values.push_back(&element[0]);
  }
  std::vector<Surd> distinct;
  // No finite list can be the solution of an equation that every value solves, so an empty target_
  // rules out acceptance from the start.
  bool allRoots = !target_.empty();
  for (const Expression* expression : values) {
    const auto value = SurdOf(*expression, written);
    if (!value) return {Mark::Remark};
    const auto at = EvaluateAt(target_, *value);
    allRoots = allRoots && at && at->IsZero();
    if (std::none_of(distinct.begin(), distinct.end(), [&](const Surd& other) {
          const auto difference = Difference(*value, other);
          return difference && difference->IsZero();
        }))
      distinct.push_back(*value);
  }
  // Both conditions are needed: each value must be a root, and there must be as many different
  // values as real roots. For س²-5س+6=0 the set {2, 2} passes the first but has one distinct value
  // instead of two.
  if (allRoots && !distinct.empty() && static_cast<int>(distinct.size()) == RealRootCount(target_))
    return Accept(Mark::Correct, true, line, statement);
  const auto roots = IsolatedRoots(target_);
  if (roots && !roots->empty() && HasRoundedNumber(line, statement)) {
    std::vector<Range> ranges;
    try {
      for (const Expression* value : values) ranges.push_back(ValueRange(line, *value));
    } catch (const Irrational&) {
      // The ranges must stand for the whole set, so a single value without one discards them all.
      ranges.clear();
    }
    if (!ranges.empty() && RangesCoverRoots(target_, *roots, ranges))
      return Accept(Mark::Rounded, true, line, statement);
  }
  return AnswerWrong(line, values);
}

// Judges a named quantity, such as the discriminant or a coefficient, without changing the judge's
// state.
Verdict OneUnknownJudge::JudgeNamed(const ParsedLine& line, const Statement& statement) const {
  Verdict arithmetic = ArithmeticOf(line, statement, true);
  if (arithmetic.mark == Mark::Wrong) return arithmetic;
  // The verdict for a value that has nothing to be compared with: a Remark, or what the arithmetic
  // earned if the line had any. Discriminant and coefficients are checked only when the target is
  // quadratic.
  Verdict said{statement.groups.empty() ? Mark::Remark : arithmetic.mark};
  const Expression& value = statement.elements.front().front();
  if (HasUnknown(value) || statement.quantity == Statement::Quantity::Other || Degree(target_) != 2)
    return said;
  Rational written;
  try {
    written = PolyOf(value, WrittenValues(line)).Constant();
  } catch (const Irrational&) {
    return said;
  }
  // The equation as the boxes give it, or as the last correct line wrote it.
  std::vector<OneUnknownPoly> forms{target_};
  const OneUnknownPoly last = (lastCorrect_.left - lastCorrect_.right).Coefficients(unknown_);
  // Both forms are allowed because scaling keeps the roots but not these quantities: 2س²-10س+12=0
  // has discriminant 100-96=4, while the equivalent س²-5س+6=0 has 25-24=1.
  if (Degree(last) == 2) forms.push_back(last);
  auto discriminant = [](const OneUnknownPoly& form) {
    // The conversion to Rational computes the value here; without it the lambda would return a GMP
    // expression object that refers to temporaries already gone.
    return Rational(form[1] * form[1] - 4 * form[2] * form[0]);
  };
  if (statement.quantity == Statement::Quantity::Discriminant) {
    for (const auto& form : forms)
      if (discriminant(form) == written) return {Mark::Correct};
    Verdict wrong =
        Wrong(reasons::WrongDiscriminant(NumberText(written)), reasons::kRuleDiscriminant);
    wrong.hint.where = statement.name;
    // The correction is taken from target_, even when the last correct line has a form of its own.
    wrong.hint.corrected = reasons::CorrectedLine("المميز=" + NumberText(discriminant(target_)));
    return wrong;
  }
  // The power is also the index into the coefficients. Quantity::Other was turned away above, so
  // what remains here is the constant term.
  const size_t power = statement.quantity == Statement::Quantity::SquareCoefficient ? 2
                       : statement.quantity == Statement::Quantity::XCoefficient    ? 1
                                                                                    : 0;
  for (const auto& form : forms)
    if (form[power] == written) return {Mark::Correct};
  const std::string_view name = power == 2 ? "أ" : power == 1 ? "ب" : "ج";
  Verdict wrong =
      Wrong(reasons::WrongCoefficient(name, NumberText(written)), reasons::kRuleDiscriminant);
  wrong.hint.where = statement.name;
  wrong.hint.corrected =
      reasons::CorrectedLine(std::string(name) + "=" + NumberText(target_[power]));
  return wrong;
}

// A factor of degree one adds the range of its root; one of degree two must be the equation
// itself; a number without roots adds nothing. A factor that is zero at some corner holds for
// every value, so it gives no root.
template <typename PolyAt>
bool OneUnknownJudge::AddFactorRanges(const Corners& corners, PolyAt polyAt,
                                      std::vector<Range>& ranges) const {
  std::vector<OneUnknownPoly> polys;
  // Computes the factor once for each corner, a choice of extreme values for the rounded numbers.
  // `corners` must not be empty, since polys.front() is read below; RoundedEquations checks that.
  corners.ForEach([&](const NumberValues& values) { polys.push_back(polyAt(values)); });
  if (std::any_of(polys.begin(), polys.end(),
                  [](const OneUnknownPoly& poly) { return poly.empty(); }))
    return false;
  const OneUnknownPoly& first = polys.front();
  const int degree = Degree(first);
  // If the leading coefficient could change sign, the roots would not stay within the corner
  // values: a·س-1 with a from -0.1 to 0.1 has roots -10 and 10 at the corners, but ever larger
  // ones as a nears 0.
  for (const auto& poly : polys)
    if (Degree(poly) != degree || sgn(poly.back()) != sgn(first.back())) return false;
  if (degree == 0) return true;
  if (degree == 1) {
    // The range starts at the first corner's root and is widened by the others: corners that read
    // 2.6 as 2.55 and 2.65 turn س-2.6 into the range from 2.55 to 2.65.
    Range range{-first[0] / first[1], -first[0] / first[1]};
    for (const auto& poly : polys) range.Include(-poly[0] / poly[1]);
    ranges.push_back(range);
    return true;
  }
  if (degree != 2 || Degree(target_) != 2) return false;
  for (const auto& poly : polys)
    if (poly[2] != first[2]) return false;
  // Dividing by the leading coefficient removes any common multiple, so 2س²-10س+12 is compared as
  // -5 and 6. The target's own two ratios must lie in the ranges the corners span.
  for (size_t power = 0; power < 2; ++power) {
    Range range{first[power] / first[2], first[power] / first[2]};
    for (const auto& poly : polys) range.Include(poly[power] / poly[2]);
    if (!range.Holds(target_[power] / target_[2])) return false;
  }
  // The result can be used without a test because RoundedEquations returns early when target_ has
  // no isolated roots.
  const auto roots = IsolatedRoots(target_);
  for (const auto& root : *roots) ranges.push_back({root.low, root.high});
  return true;
}

// Each factor of the line, its numbers read as rounded, must give one of the roots; every
// root, or some of them for a line of a branch.
bool OneUnknownJudge::RoundedEquations(const ParsedLine& line, const Statement& statement,
                                       bool someRoots, std::set<size_t>& held) const {
  const auto roots = IsolatedRoots(target_);
  if (!roots || roots->empty()) return false;
  const Corners corners = CornersOf(line, ExpressionsOf(statement));
  if (corners.empty()) return false;
  std::vector<Range> ranges;
  for (const auto& group : statement.groups) {
    const auto claims = Claims(group);
    if (claims.size() != 1) return false;
    const Equation& equation = *claims.front();
    std::vector<const Expression*> factors = ProductFactors(equation, line);
    const bool product = !factors.empty();
    if (!product) factors.push_back(nullptr);  // the whole equation, as one factor
    // Factors of a product are handled one at a time, each with its own range; judged as a whole,
    // a product of degree two would have to match the equation's coefficients.
    for (const Expression* factor : factors) {
      auto polyAt = [&](const NumberValues& values) {
        return InTheUnknown(product
                                ? PolyOf(*factor, values)
                                : PolyOf(equation.left, values) - PolyOf(equation.right, values));
      };
      if (!AddFactorRanges(corners, polyAt, ranges)) return false;
    }
  }
  // Factors that are plain numbers add no range, so a line made only of them claims no root.
  if (ranges.empty()) return false;
  if (!someRoots) return RangesCoverRoots(target_, *roots, ranges);
  // A branch line may cover only some roots, and `held` receives their indices for AcceptBranch.
  // It is written on success only.
  const auto found = RootsHeld(target_, *roots, ranges);
  if (!found) return false;
  held = *found;
  return true;
}

size_t OneUnknownJudge::RootIndex(double value) const {
  if (Degree(target_) != 2 || RealRootCount(target_) < 2) return 0;
  // The vertex lies midway between the two roots, whatever the sign of the leading coefficient.
  // For س²-5س+6 it is 2.5, so 2 gets index 0 and 3 gets index 1; an approximate value is enough to
  // choose.
  const Rational vertex = -target_[1] / (2 * target_[2]);
  return value < vertex.get_d() ? 0 : 1;
}

std::set<size_t> OneUnknownJudge::RootIndices(const OneUnknownPoly& claimed) const {
  std::set<size_t> indices;
  const auto roots = RationalRoots(claimed);
  // A quadratic whose roots are irrational has no rational list to index, so every real root of
  // the target counts as given.
  if (roots.empty() || Degree(claimed) > 2) {
    for (int index = 0; index < RealRootCount(target_); ++index)
      indices.insert(static_cast<size_t>(index));
    return indices;
  }
  for (const auto& root : roots) indices.insert(RootIndex(root.get_d()));
  return indices;
}

std::string OneUnknownJudge::AnswerText() const {
  const std::string letter(LetterOf(unknown_));
  if (RealRootCount(target_) == 0) return "مجموعة الحل خالية";
  std::vector<std::string> texts;
  const auto exact = RationalRoots(target_);
  // "=" is kept for exact roots and "≈" for rounded ones, so the shown answer does not pass off an
  // approximation as the root.
  if (!exact.empty() || Degree(target_) == 1) {
    for (const auto& root : exact) texts.push_back(letter + "=" + NumberText(root));
  } else {
    for (double root : ApproximateRoots(target_))
      texts.push_back(letter + "≈" + ApproximateText(root));
  }
  std::string text;
  for (const auto& root : texts) text += (text.empty() ? "" : " أو ") + root;
  return text;
}

// Gives each mistake the same hint: the rule, the last correct line to compare with and the
// answer. Callers that know the exact place or correction add it afterwards.
Verdict OneUnknownJudge::Wrong(std::string reason, std::string_view rule) const {
  return {
      Mark::Wrong,
      std::move(reason),
      false,
      0,
      {std::string(rule), reasons::CompareWith(lastCorrectLine_), reasons::Answer(AnswerText())}};
}

// Reports the first value that is not a root. If all values pass, the mistake must lie in what is
// absent, and MissingRoot decides.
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
      // An irrational value is refused only when its result is known and not zero; otherwise it is
      // passed over without being added to `kept`, which serves for rational roots.
      if (at && !at->IsZero())
        return Wrong(reasons::ValueSlip(LetterOf(unknown_), lastCorrectLine_,
                                        ApproximateText(surd->Approximate())),
                     reasons::kRuleSubstitute);
      continue;
    }
    if (Evaluate(target_, value) == 0) {
      // An exact root is kept as a range of zero width, so exact and rounded values are looked up
      // the same way at the end.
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
    // The value goes into both sides of the section's equation, so the pupil sees them differ: س=4
    // in س²+6=5س gives 22 on the left and 20 on the right.
    const KnownValues answer{{unknown_, value}};
    Verdict wrong =
        Wrong(reasons::AnswerFails(LetterOf(unknown_), NumberText(value),
                                   NumberText(WithKnownValues(equation_.left, answer).Constant()),
                                   NumberText(WithKnownValues(equation_.right, answer).Constant())),
              reasons::kRuleSubstitute);
    wrong.hint.where = std::string(LetterOf(unknown_)) + "=" + NumberText(value);
    return wrong;
  }
  return MissingRoot([&](const Rational& root) {
    return std::any_of(kept.begin(), kept.end(),
                       [&](const Range& range) { return range.Holds(root); });
  });
}

// The solutions the line lost: by dividing by the unknown, by the square root's sign.
template <typename IsKept>
Verdict OneUnknownJudge::MissingRoot(IsKept isKept) const {
  // x² = k has the roots ±√k.
  const bool plusOrMinus = Degree(target_) == 2 && target_[1] == 0;
  const auto roots = RationalRoots(target_);
  // The roots come in increasing order and the first one not kept sets the reason. For س²=5س with
  // the answer 5, the lost root is 0, the sign of having divided by the unknown.
  for (const auto& root : roots) {
    if (isKept(root)) continue;
    if (root == 0)
      return Wrong(reasons::LostRootByDividing(LetterOf(unknown_)), reasons::kRuleDividing);
    if (plusOrMinus)
      return Wrong(std::string(reasons::kLostNegativeRoot), reasons::kRuleSquareRoot);
    return Wrong(std::string(reasons::kLostRoot), reasons::kRuleBothRoots);
  }
  // Irrational roots cannot be passed to isKept, so here the reason rests only on the form of the
  // equation.
  if (roots.empty() && RealRootCount(target_) == 2)
    return plusOrMinus ? Wrong(std::string(reasons::kLostNegativeRoot), reasons::kRuleSquareRoot)
                       : Wrong(std::string(reasons::kLostRoot), reasons::kRuleBothRoots);
  return Wrong(std::string(reasons::kNotFollowing), reasons::kRuleSameSolution);
}

// A sign slip or one side multiplied, against the last correct line or the equation.
std::optional<Verdict> OneUnknownJudge::MoveWrong(const ParsedLine& line,
                                                  const Statement& statement) const {
  const auto sides = ChainSides(statement, WrittenValues(line));
  if (!sides) return std::nullopt;
  const Sides now = SidesOf(sides->left, sides->right);
  // The last correct line is tried first because a slip most likely happened since then; only if
  // it explains nothing is the section's equation tried for one side multiplied alone.
  auto slip = SlipReason(lastCorrect_, now);
  if (!slip) slip = OneSideReason(equation_, now);
  if (!slip) return std::nullopt;
  return Verdict{Mark::Wrong, slip->reason, false, 0, slip->hint};
}

Verdict OneUnknownJudge::EquationWrong(const ParsedLine& line, const Statement& statement,
                                       const OneUnknownPoly& claimed) const {
  const std::string_view letter = LetterOf(unknown_);
  // This must come before the root counts: a line true for any value also has a RealRootCount of 0
  // and would be reported as having no solution.
  if (claimed.empty()) return Wrong(reasons::AnyValue(letter), reasons::kRuleSameSolution);
  if (RealRootCount(claimed) == 0 && RealRootCount(target_) > 0)
    return Wrong(std::string(reasons::kNoSolution), reasons::kRuleSameSolution);
  // Every root of the line solves the equation, but some solution is missing.
  if (Degree(claimed) >= 1 && RootsWithin(claimed, target_))
    return MissingRoot([&](const Rational& root) { return Evaluate(claimed, root) == 0; });
  const auto ends = ChainEnds(statement);
  // groups[0][0] is read only once ChainEnds has found a chain. The product is shown multiplied
  // out, so (س-2)(س+3)=0 appears as س²+س-6, to be set against the equation.
  if (ends && !ProductFactors(statement.groups[0][0], line).empty()) {
    const NumberValues written = WrittenValues(line);
    const Poly expanded = PolyOf(*ends->first, written) - PolyOf(*ends->second, written);
    return Wrong(reasons::WrongFactors(expanded.Text()), reasons::kRuleSameSolution);
  }
  return Wrong(reasons::ValueSlip(letter, lastCorrectLine_, RootsText(claimed)),
               reasons::kRuleSameSolution);
}

}  // namespace zanbar::check::detail
