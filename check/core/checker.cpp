/*
 * Judges the lines of a worked solution against the equation or equations typed in a section's
 * boxes, in exact rational arithmetic. CheckWorking turns the boxes into a Problem with a Judge,
 * parses each line, and hands its statements to that Judge, whose verdicts make up the report. A
 * statement is tried with its numbers as written first; only if that fails are decimals read as
 * intervals of values that round to them. The judges remember an assumption and the last correct
 * line, so lines must reach the same Judge in the order they were written. A Failure thrown while
 * an expression is evaluated ends up as a Wrong verdict in CheckLine.
 */
#include "check/core/checker.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>

#include "check/core/exact_number.h"
#include "check/core/line_parser.h"
#include "check/core/polynomial.h"
#include "check/core/reasons.h"
#include "entry/core/number_text.h"
#include "sections/linear/core/preview.h"
#include "sections/linear2/core/preview.h"
#include "sections/quadratic/core/preview.h"
#include "sections/system/core/preview.h"

namespace zanbar::check {
namespace {

using Values = std::vector<Rational>;  // a value for each number of a line
using Fixed = std::map<Unknown, Rational>;

// Highest total degree a product may reach; س³ times س⁴ would give 7 and is refused.
constexpr int kHighestDegree = 6;
// Each rounded number doubles the corners to try, so ten already mean 1024 sets of values.
constexpr size_t kMostRoundedNumbers = 10;

// A line that can be read but cannot be right.
struct Failure {
  // Text shown to the learner: CheckLine catches the Failure and makes it the reason of a Wrong
  // verdict.
  std::string reason;
};

std::string_view Letter(Unknown unknown) { return unknown == Unknown::X ? "س" : "ص"; }
Unknown Other(Unknown unknown) { return unknown == Unknown::X ? Unknown::Y : Unknown::X; }

// Builds the polynomial from the leaves up. Numbers are looked up in `values` by leaf index, not
// read from the tree, so the same expression can be evaluated as written or at any corner of its
// rounding intervals. Throws Failure for a product of too high a degree and for a division that
// cannot be done.
Poly ValueOf(const Expr& e, const Values& values) {
  switch (e.kind) {
    case Expr::Kind::Number:
      return Poly(values[static_cast<size_t>(e.leaf)]);
    case Expr::Kind::X:
      return Poly::Variable(Unknown::X);
    case Expr::Kind::Y:
      return Poly::Variable(Unknown::Y);
    case Expr::Kind::Negate:
      return -ValueOf(e.args[0], values);
    case Expr::Kind::Square: {
      const Poly base = ValueOf(e.args[0], values);
      return base * base;
    }
    // The kinds left all take two operands, which are evaluated once below for the second switch.
    default:
      break;
  }
  const Poly left = ValueOf(e.args[0], values), right = ValueOf(e.args[1], values);
  switch (e.kind) {
    case Expr::Kind::Add:
      return left + right;
    case Expr::Kind::Subtract:
      return left - right;
    case Expr::Kind::Multiply: {
      Poly product = left * right;
      // Tested on the finished product, so factors that cancel to a lower degree are judged by
      // what remains.
      if (product.TotalDegree() > kHighestDegree) throw Failure{std::string(reasons::kTooHigh)};
      return product;
    }
    default:
      // A divisor must come out as a number: "2س/س" is refused although it would simplify.
      if (!right.IsConstant()) throw Failure{std::string(reasons::kDivideByUnknown)};
      if (right.IsZero()) throw Failure{std::string(reasons::kDivideByZero)};
      return left.Scaled(1 / right.Constant());
  }
}

// Keeps the order of line.leaves, because expressions refer to their numbers by that index.
Values ExactValues(const ParsedLine& line) {
  Values values;
  for (const auto& leaf : line.leaves) values.push_back(leaf.value);
  return values;
}

// Puts the known values in: with س=1, 2س+3ص becomes 2+3ص. An empty map returns the polynomial
// unchanged.
Poly Fix(Poly p, const Fixed& fixed) {
  for (const auto& [unknown, value] : fixed) p = p.Substitute(unknown, value);
  return p;
}

// ---- rounded numbers ---------------------------------------------------------------------

// A number written with decimals may stand for any value that rounds to it. Each number
// occurs once, so a quantity built from them without squaring or dividing by them changes
// monotonically with each: its range over the numbers' intervals is spanned by the corners.
bool Affine(const Expr& e, const ParsedLine& line, bool nonlinear = false) {
  // A number fails only if it has decimals and stands under a square or in a divisor; whole
  // numbers may stand anywhere.
  if (e.kind == Expr::Kind::Number)
    return !nonlinear || line.leaves[static_cast<size_t>(e.leaf)].decimals == 0;
  for (size_t i = 0; i < e.args.size(); ++i) {
    // Once set, the flag holds for the whole subtree: 1.5 in "(س-1.5)²" or in "س/(2+1.5)" is
    // refused, while "1.5/2" passes. A product passes too, being linear in each of its numbers
    // taken alone.
    const bool under =
        nonlinear || e.kind == Expr::Kind::Square || (e.kind == Expr::Kind::Divide && i == 1);
    if (!Affine(e.args[i], line, under)) return false;
  }
  return true;
}

struct Corners {
  std::vector<Values> values;  // empty: no rounded number, or too many to try
};

// Lists the combinations in which each rounded number of `exprs` sits at the low or high end of
// its interval. The result is empty when nothing is rounded, when there are too many rounded
// numbers, or when one is not affine; callers must then do without intervals.
Corners CornersOf(const ParsedLine& line, const std::vector<const Expr*>& exprs) {
  std::vector<int> leaves;
  for (const Expr* e : exprs) {
    if (!Affine(*e, line)) return {};
    CollectLeaves(*e, leaves);
  }
  std::vector<int> rounded;
  for (int leaf : leaves)
    if (line.leaves[static_cast<size_t>(leaf)].decimals > 0) rounded.push_back(leaf);
  if (rounded.empty() || rounded.size() > kMostRoundedNumbers) return {};
  Corners corners;
  // Numbers without decimals keep their written value at every corner.
  const Values exact = ExactValues(line);
  // Bit i of the mask picks the end for rounded[i]: with two rounded numbers, masks 0 to 3 give
  // low-low, high-low, low-high and high-high.
  for (unsigned mask = 0; mask < (1u << rounded.size()); ++mask) {
    Values values = exact;
    for (size_t i = 0; i < rounded.size(); ++i) {
      const Leaf& leaf = line.leaves[static_cast<size_t>(rounded[i])];
      // For 1.2 the half unit is 0.05, so its ends are 1.15 and 1.25.
      const Rational half = HalfUnit(leaf.decimals);
      values[static_cast<size_t>(rounded[i])] =
          (mask >> i & 1u) ? Rational(leaf.value + half) : Rational(leaf.value - half);
    }
    corners.values.push_back(std::move(values));
  }
  return corners;
}

struct Range {
  Rational low, high;
  // Both ends belong to the range, so 1.25 is accepted as a reading of 1.2.
  bool Holds(const Rational& v) const { return low <= v && v <= high; }
};

template <typename F>
Range RangeOver(const Corners& corners, F value) {
  // Reads the first corner unasked, so callers must make sure the corners are not empty.
  Range range{value(corners.values.front()), value(corners.values.front())};
  for (const auto& values : corners.values) {
    const Rational v = value(values);
    range.low = std::min(range.low, v);
    range.high = std::max(range.high, v);
  }
  return range;
}

// The range of a value that does not hold an unknown.
Range ValueRange(const ParsedLine& line, const Expr& e) {
  const Corners corners = CornersOf(line, {&e});
  // Without corners the range shrinks to the written value; that also happens to a decimal under a
  // square, so 1.5² is 2.25 and nothing else.
  if (corners.values.empty()) {
    const Rational v = ValueOf(e, ExactValues(line)).Constant();
    return {v, v};
  }
  return RangeOver(corners, [&](const Values& values) { return ValueOf(e, values).Constant(); });
}

// Gathers both sides of each equation and each value of a set. The pointers lead into the
// statement, which must outlive them.
std::vector<const Expr*> ExprsOf(const Statement& s) {
  std::vector<const Expr*> exprs;
  for (const auto& group : s.groups)
    for (const auto& equation : group) exprs.insert(exprs.end(), {&equation.lhs, &equation.rhs});
  for (const auto& element : s.elements)
    for (const auto& value : element) exprs.push_back(&value);
  return exprs;
}

bool HasRoundedNumber(const ParsedLine& line, const Statement& s) {
  std::vector<int> leaves;
  for (const Expr* e : ExprsOf(s)) CollectLeaves(*e, leaves);
  return std::any_of(leaves.begin(), leaves.end(),
                     [&](int leaf) { return line.leaves[static_cast<size_t>(leaf)].decimals > 0; });
}

// ---- the shape of a line -------------------------------------------------------------------

bool IsZeroLiteral(const Expr& e, const ParsedLine& line) {
  return e.kind == Expr::Kind::Number && line.leaves[static_cast<size_t>(e.leaf)].value == 0;
}

// Flattens nested products from left to right: "2(س+1)(س-2)" gives 2, س+1 and س-2. A square stays
// one factor.
void Factors(const Expr& e, std::vector<const Expr*>& factors) {
  if (e.kind == Expr::Kind::Multiply) {
    Factors(e.args[0], factors);
    Factors(e.args[1], factors);
  } else {
    factors.push_back(&e);
  }
}

// The factors of "(س+1)(س-2)=0": none when the line is not a product equal to zero.
std::vector<const Expr*> ProductFactors(const Equation& equation, const ParsedLine& line) {
  // The zero may stand on either side; if both sides are zero the left one is taken, and it is no
  // product.
  const Expr* product = IsZeroLiteral(equation.rhs, line)   ? &equation.lhs
                        : IsZeroLiteral(equation.lhs, line) ? &equation.rhs
                                                            : nullptr;
  std::vector<const Expr*> factors;
  if (!product || product->kind != Expr::Kind::Multiply) return {};
  Factors(*product, factors);
  // One factor with an unknown, as in "2(س-3)=0", is only a multiplied equation, not a
  // factorisation.
  const auto withUnknown =
      std::count_if(factors.begin(), factors.end(), [](const Expr* f) { return HasUnknown(*f); });
  return withUnknown >= 2 ? factors : std::vector<const Expr*>{};
}

// "س=3": an unknown on one side, a number on the other.
const Expr* SolvedValue(const Equation& equation) {
  // Accepts "س=3" as well as "3=س" and returns the side with the number, a pointer into the
  // equation.
  if (IsLoneUnknown(equation.lhs) && IsLoneNumber(equation.rhs)) return &equation.rhs;
  if (IsLoneUnknown(equation.rhs) && IsLoneNumber(equation.lhs)) return &equation.lhs;
  return nullptr;
}

Unknown SolvedUnknown(const Equation& equation) {
  // Only meaningful once SolvedValue has found a value; otherwise the right side is taken for the
  // unknown without a test.
  const Expr& unknown = IsLoneUnknown(equation.lhs) ? equation.lhs : equation.rhs;
  return unknown.kind == Expr::Kind::X ? Unknown::X : Unknown::Y;
}

// Every group one equation "س=number": the answer written out.
bool IsSolvedForm(const Statement& s, Unknown unknown) {
  if (s.kind != Statement::Kind::Equations) return false;
  return std::all_of(s.groups.begin(), s.groups.end(), [&](const auto& group) {
    return group.size() == 1 && SolvedValue(group[0]) && SolvedUnknown(group[0]) == unknown;
  });
}

// "س=2 و ص=3": both unknowns given.
std::optional<std::pair<const Expr*, const Expr*>> SolvedPair(const Statement& s) {
  if (s.kind != Statement::Kind::Equations || s.groups.size() != 1 || s.groups[0].size() != 2)
    return std::nullopt;
  const auto& group = s.groups[0];
  if (!SolvedValue(group[0]) || !SolvedValue(group[1])) return std::nullopt;
  if (SolvedUnknown(group[0]) == SolvedUnknown(group[1])) return std::nullopt;
  // The value of س comes first in the result, whichever order the line used.
  if (SolvedUnknown(group[0]) == Unknown::X)
    return std::pair{SolvedValue(group[0]), SolvedValue(group[1])};
  return std::pair{SolvedValue(group[1]), SolvedValue(group[0])};
}

std::string PairText(const Rational& x, const Rational& y) {
  return "(" + NumberText(x) + "، " + NumberText(y) + ")";
}

// ---- checking against an equation in one unknown ----------------------------------------

std::string RootsText(const UPoly& p) {
  std::vector<std::string> texts;
  // Rational roots are preferred, and approximations appear only when there are none. The text is
  // empty when no root is found, which EquationReason checks for.
  const auto exact = RationalRoots(p);
  if (!exact.empty() || Degree(p) == 1) {
    for (const auto& r : exact) texts.push_back(NumberText(r));
  } else {
    for (double r : ApproximateRoots(p)) texts.push_back(ApproximateText(r));
  }
  std::string text;
  for (const auto& t : texts) text += (text.empty() ? "" : " أو ") + t;
  return text;
}

struct RootBox {
  // Both ends are equal when the root is known exactly.
  Rational low, high;
};

// Intervals holding one real root each, for an equation of degree one or two.
std::optional<std::vector<RootBox>> IsolatedRoots(const UPoly& t) {
  // Index i of the vector is the coefficient of power i, so 2س-6 is {-6, 2} and its root is 6/2 =
  // 3.
  if (Degree(t) == 1) {
    const Rational r = -t[0] / t[1];
    return std::vector<RootBox>{{r, r}};
  }
  // No value means that the roots cannot be separated here; an empty list means that there are
  // none. Callers must keep the two apart.
  if (Degree(t) != 2) return std::nullopt;
  const Rational discriminant = t[1] * t[1] - 4 * t[2] * t[0];
  const Rational vertex = -t[1] / (2 * t[2]);
  if (discriminant < 0) return std::vector<RootBox>{};
  if (discriminant == 0) return std::vector<RootBox>{{vertex, vertex}};
  // No root is larger in size than this bound, and the vertex lies strictly between two different
  // roots. For س²-5س+6 the vertex is 2.5 and the bound is 1+6 = 7, so the boxes -7 to 2.5 and 2.5
  // to 7 hold 2 and 3.
  Rational bound = 1 + std::max(abs(t[0] / t[2]), abs(t[1] / t[2]));
  return std::vector<RootBox>{{-bound, vertex}, {vertex, bound}};
}

// Whether each of the ranges can be one of the roots, every root taken.
bool CoverRoots(const UPoly& t, const std::vector<RootBox>& roots,
                const std::vector<Range>& ranges) {
  // For each range, the indexes of the roots it could stand for.
  std::vector<std::vector<size_t>> covers;
  for (const auto& range : ranges) {
    std::vector<size_t> cover;
    for (size_t i = 0; i < roots.size(); ++i) {
      // The part shared by the range and the root's box is searched, so a range wide enough for
      // both roots lists both.
      const Rational low = std::max(range.low, roots[i].low),
                     high = std::min(range.high, roots[i].high);
      if (RealRootsBetween(t, low, high) > 0) cover.push_back(i);
    }
    // A range that reaches no root is a wrong value, whatever the others do.
    if (cover.empty()) return false;
    covers.push_back(std::move(cover));
  }
  // Few ranges and at most two roots: try every choice.
  std::vector<size_t> choice(covers.size(), 0);
  for (;;) {
    // The roots taken by this choice; all must be hit, so a single range never covers two roots.
    std::set<size_t> hit;
    for (size_t i = 0; i < covers.size(); ++i) hit.insert(covers[i][choice[i]]);
    if (hit.size() == roots.size()) return true;
    // Counts through the choices like an odometer: a position that runs past its last root returns
    // to 0 and carries into the next. When the carry leaves the last position, every combination
    // has been tried.
    size_t i = 0;
    while (i < covers.size() && ++choice[i] == covers[i].size()) choice[i++] = 0;
    if (i == covers.size()) return false;
  }
}

// Judges statements about one unknown by comparing real roots with those of the section's
// equation, so any rearrangement that keeps the roots passes. It also remembers the last correct
// equation, which serves only to explain a later mistake.
class OneUnknownJudge {
 public:
  // The equation lhs = rhs, with the fixed values put in, must leave only `unknown`.
  OneUnknownJudge(Unknown unknown, const Poly& lhs, const Poly& rhs, Fixed fixed)
      : unknown_(unknown),
        fixed_(std::move(fixed)),
        lhs_(Fix(lhs, fixed_)),
        rhs_(Fix(rhs, fixed_)),
        target_((lhs_ - rhs_).Coefficients(unknown)),
        refLhs_(lhs_),
        refRhs_(rhs_) {}

  Verdict Judge(const ParsedLine& line, const Statement& s) {
    switch (s.kind) {
      case Statement::Kind::EmptySet:
        // An empty target is the zero polynomial, true for any value, so it is ruled out before
        // the roots are counted.
        if (!target_.empty() && RealRootCount(target_) == 0) return {Mark::Correct, {}, true};
        return Wrong(target_.empty() ? reasons::AnyValue(Letter(unknown_))
                                     : std::string(reasons::kNotEmpty));
      case Statement::Kind::Endless:
        // Only an equation that vanishes altogether has endless solutions in one unknown.
        if (target_.empty()) return {Mark::Correct, {}, true};
        return Wrong(std::string(reasons::kNotEndless));
      case Statement::Kind::Set:
        return JudgeSet(line, s);
      default:
        return JudgeEquations(line, s);
    }
  }

  const UPoly& Target() const { return target_; }

 private:
  static Verdict Wrong(std::string reason) { return {Mark::Wrong, std::move(reason)}; }

  UPoly Univariate(const Poly& p) const {
    // The fixed values go in first, so the other unknown may appear in a line as long as an
    // assumption has given it a value.
    const Poly fixed = Fix(p, fixed_);
    if (fixed.Has(Other(unknown_)))
      throw Failure{reasons::OtherUnknown(Letter(unknown_), Letter(Other(unknown_)))};
    return fixed.Coefficients(unknown_);
  }

  // Builds one polynomial with the roots of the whole statement: groups are alternatives and are
  // multiplied, while the equations within a group must hold together and are reduced to their
  // common divisor. "س=2 أو س=3" becomes (س-2)(س-3) = س²-5س+6.
  UPoly StatementPoly(const Statement& s, const Values& values) const {
    UPoly product{1};
    for (const auto& group : s.groups) {
      UPoly common;
      bool first = true;
      for (const auto& equation : group) {
        const UPoly p = Univariate(ValueOf(equation.lhs, values) - ValueOf(equation.rhs, values));
        // The first equation is taken as it is, because there is nothing yet to share a divisor
        // with.
        common = first ? p : Gcd(common, p);
        first = false;
      }
      product = Multiply(product, common);
    }
    return product;
  }

  Verdict JudgeEquations(const ParsedLine& line, const Statement& s) {
    const Values exact = ExactValues(line);
    const UPoly p = StatementPoly(s, exact);
    const bool solved = IsSolvedForm(s, unknown_);
    // Rounding is considered only after the exact roots differ and only if the line has a decimal.
    if (SameRealRoots(p, target_) || (HasRoundedNumber(line, s) && RoundedEquations(line, s))) {
      const bool rounded = !SameRealRoots(p, target_);
      // Only a line of one equation becomes the new reference; alternatives and joined equations
      // leave the earlier one in place.
      if (s.groups.size() == 1 && s.groups[0].size() == 1) {
        refLhs_ = Fix(ValueOf(s.groups[0][0].lhs, exact), fixed_);
        refRhs_ = Fix(ValueOf(s.groups[0][0].rhs, exact), fixed_);
      }
      return {rounded ? Mark::Rounded : Mark::Correct, {}, solved};
    }
    // Reasons go from the most specific to the most general: a slip in moving a term, then a value
    // that fails, then the equation as a whole.
    if (auto reason = MoveReasonOf(line, s)) return Wrong(*reason);
    if (solved) {
      std::vector<Rational> values;
      for (const auto& group : s.groups)
        values.push_back(ValueOf(*SolvedValue(group[0]), exact).Constant());
      return Wrong(AnswerReason(values));
    }
    return Wrong(EquationReason(line, s, p));
  }

  Verdict JudgeSet(const ParsedLine& line, const Statement& s) {
    const Values exact = ExactValues(line);
    std::vector<Rational> values;
    for (const auto& element : s.elements) {
      // In one unknown an element is a single value, so a pair is refused before its value is
      // read.
      if (element.size() != 1) return Wrong(std::string(reasons::kValuesNotPairs));
      values.push_back(ValueOf(element[0], exact).Constant());
    }
    // Repeated values count once, so {2, 2} does not pass for the two roots 2 and 3.
    const std::set<Rational> distinct(values.begin(), values.end());
    const bool allRoots = std::all_of(values.begin(), values.end(),
                                      [&](const Rational& v) { return Evaluate(target_, v) == 0; });
    // All values must be roots and there must be as many different ones as the equation has real
    // roots; either test alone would accept a missing or a wrong value.
    if (!target_.empty() && allRoots && static_cast<int>(distinct.size()) == RealRootCount(target_))
      return {Mark::Correct, {}, true};
    const auto roots = IsolatedRoots(target_);
    // For س²=2 the set {1.41, -1.41} is not exact, but 1.405 to 1.415 and its negative each hold
    // one of the roots ±√2.
    if (roots && !roots->empty() && HasRoundedNumber(line, s)) {
      std::vector<Range> ranges;
      for (const auto& element : s.elements) ranges.push_back(ValueRange(line, element[0]));
      if (CoverRoots(target_, *roots, ranges)) return {Mark::Rounded, {}, true};
    }
    return Wrong(AnswerReason(values));
  }

  // Each factor of the line, its numbers read as rounded, must give one of the roots.
  bool RoundedEquations(const ParsedLine& line, const Statement& s) const {
    const auto roots = IsolatedRoots(target_);
    if (!roots || roots->empty()) return false;
    // The corners span the whole statement, so they are computed once and serve all its factors.
    const Corners corners = CornersOf(line, ExprsOf(s));
    if (corners.values.empty()) return false;
    std::vector<Range> ranges;
    for (const auto& group : s.groups) {
      if (group.size() != 1) return false;
      std::vector<const Expr*> factors = ProductFactors(group[0], line);
      const bool product = !factors.empty();
      // The null entry stands for the undivided equation, which polyAt then evaluates as left side
      // minus right side.
      if (!product) factors.push_back(nullptr);
      for (const Expr* factor : factors) {
        auto polyAt = [&](const Values& values) {
          return Univariate(product
                                ? ValueOf(*factor, values)
                                : ValueOf(group[0].lhs, values) - ValueOf(group[0].rhs, values));
        };
        if (!FactorRange(corners, polyAt, ranges)) return false;
      }
    }
    // Without this test a line whose factors are all plain numbers would go on with no range at
    // all.
    return ranges.empty() ? false : CoverRoots(target_, *roots, ranges);
  }

  // A factor of degree one adds the range of its root; one of degree two must be the equation
  // itself; a number without roots adds nothing.
  template <typename F>
  bool FactorRange(const Corners& corners, F polyAt, std::vector<Range>& ranges) const {
    std::vector<UPoly> polys;
    for (const auto& values : corners.values) polys.push_back(polyAt(values));
    const int degree = Degree(polys.front());
    // If the leading coefficient changed sign or vanished between corners, the root would run off
    // to infinity and the corner roots would no longer bound it.
    for (const auto& p : polys)
      if (Degree(p) != degree || sgn(p.back()) != sgn(polys.front().back())) return false;
    if (degree == 0) return true;
    if (degree == 1) {
      // The root of p[1]·س+p[0] is -p[0]/p[1]. For "2س-1.4=0" the constant runs from -1.45 to
      // -1.35, so the root runs from 0.675 to 0.725.
      Range range{-polys[0][0] / polys[0][1], -polys[0][0] / polys[0][1]};
      for (const auto& p : polys) {
        const Rational root = -p[0] / p[1];
        range.low = std::min(range.low, root);
        range.high = std::max(range.high, root);
      }
      ranges.push_back(range);
      return true;
    }
    if (degree != 2 || Degree(target_) != 2) return false;
    // Dividing by the leading coefficient below needs it to be the same at each corner, that is,
    // written without rounding.
    for (const auto& p : polys)
      if (p[2] != polys[0][2]) return false;
    // The two lower coefficients are compared after division by the leading one: "س²-1.2س" allows
    // -1.25 to -1.15 for the middle one.
    for (size_t j = 0; j < 2; ++j) {
      Range range{polys[0][j] / polys[0][2], polys[0][j] / polys[0][2]};
      for (const auto& p : polys) {
        range.low = std::min(range.low, Rational(p[j] / p[2]));
        range.high = std::max(range.high, Rational(p[j] / p[2]));
      }
      if (!range.Holds(target_[j] / target_[2])) return false;
    }
    const auto roots = IsolatedRoots(target_);
    // The quadratic accounts for all roots of the target, so their own boxes are added and
    // CoverRoots finds each one taken.
    for (const auto& root : *roots) ranges.push_back({root.low, root.high});
    return true;
  }

  // Reports the first value that fails, with both sides of the section's equation worked out for
  // it: 1 in س²-5س+6=0 gives 2 against 0. If all values solve the equation, something must be
  // missing instead.
  std::string AnswerReason(const std::vector<Rational>& values) const {
    for (const auto& v : values) {
      if (Evaluate(target_, v) == 0) continue;
      const Rational left = Fix(lhs_, {{unknown_, v}}).Constant(),
                     right = Fix(rhs_, {{unknown_, v}}).Constant();
      return reasons::AnswerFails(Letter(unknown_), NumberText(v), NumberText(left),
                                  NumberText(right));
    }
    return MissingRootReason([&](const Rational& r) {
      return std::find(values.begin(), values.end(), r) != values.end();
    });
  }

  // The solutions the line lost: by dividing by the unknown, by the square root's sign.
  template <typename Has>
  std::string MissingRootReason(Has has) const {
    // `has` tells whether the line already gives a root. Only rational roots can be named exactly,
    // so these are looked through first.
    const auto roots = RationalRoots(target_);
    for (const auto& r : roots) {
      if (has(r)) continue;
      // A lost zero points to division by the unknown, as when "س²=3س" becomes "س=3".
      if (r == 0) return reasons::LostRootByDividing(Letter(unknown_));
      // Without a middle term the roots are a number and its negative, so a lost one points to the
      // sign of the square root.
      if (Degree(target_) == 2 && target_[1] == 0)
        return reasons::LostNegativeRoot(Letter(unknown_), NumberText(r));
      return reasons::LostRoot(Letter(unknown_), NumberText(r));
    }
    const auto approximate = ApproximateRoots(target_);
    // The same case with irrational roots, such as س²=2, where only an approximation can be shown.
    if (roots.empty() && approximate.size() == 2 && Degree(target_) == 2 && target_[1] == 0)
      return reasons::LostNegativeRoot(Letter(unknown_), ApproximateText(approximate.front()));
    return std::string(reasons::kNotFollowing);
  }

  std::optional<std::string> MoveReason(const Poly& lhs, const Poly& rhs) const {
    // A term moved correctly leaves one side and enters the other negated, so `left` equals
    // -`right`. If they are equal, its sign was kept: from "2س+3=7" to "2س=10" both are 3.
    const Poly left = refLhs_ - lhs, right = rhs - refRhs_;
    if (!left.IsZero() && left == right) return reasons::SignSlip(left.Text(), (-left).Text());
    return OneSideReason(refLhs_, refRhs_, lhs, rhs);
  }

 public:
  // The line multiplies or divides one side of the reference and keeps the other.
  static std::optional<std::string> OneSideReason(const Poly& refLhs, const Poly& refRhs,
                                                  const Poly& lhs, const Poly& rhs) {
    // The factor must be a number of the line before, as when "3س=6" becomes "س=6".
    auto written = [&](const Rational& factor) {
      for (const Poly* side : {&refLhs, &refRhs})
        for (const auto& [power, value] : side->Terms())
          if (abs(value) == abs(factor)) return true;
      return false;
    };
    // Finds k with `now` equal to k times `was`. The first term gives k, and scaling the whole
    // side confirms it.
    auto ratio = [&](const Poly& was, const Poly& now) -> std::optional<Rational> {
      if (was.IsZero() || now.IsZero()) return std::nullopt;
      const auto& [power, value] = *was.Terms().begin();
      const Rational k = now.Coefficient(power.first, power.second) / value;
      if (k == 1 || k == 0 || !(was.Scaled(k) == now)) return std::nullopt;
      // For a division the number to look for is the divisor: from "3س=6" to "س=6", k is 1/3 and 3
      // is sought among the coefficients.
      if (!written(abs(k) < 1 ? Rational(1 / k) : k)) return std::nullopt;
      return k;
    };
    auto say = [](bool left, const Rational& k) {
      if (abs(k) < 1) return reasons::OneSide(left, true, NumberText(1 / k));
      return reasons::OneSide(left, false, NumberText(k));
    };
    // The unchanged side must not be zero, because multiplying zero leaves it zero: "3س-6=0" to
    // "س-2=0" is a correct step.
    if (rhs == refRhs && !refRhs.IsZero())
      if (auto k = ratio(refLhs, lhs)) return say(true, *k);
    if (lhs == refLhs && !refLhs.IsZero())
      if (auto k = ratio(refRhs, rhs)) return say(false, *k);
    return std::nullopt;
  }

 private:
  // A sign slip or one side multiplied, against the last correct line or the equation.
  std::optional<std::string> MoveReasonOf(const ParsedLine& line, const Statement& s) const {
    if (s.groups.size() != 1 || s.groups[0].size() != 1) return std::nullopt;
    const Values exact = ExactValues(line);
    const Equation& equation = s.groups[0][0];
    const Poly lhs = Fix(ValueOf(equation.lhs, exact), fixed_);
    const Poly rhs = Fix(ValueOf(equation.rhs, exact), fixed_);
    // The last correct line is tried first, since a step normally starts from it; the section's
    // equation is the second guess, and only for one side multiplied.
    if (auto reason = MoveReason(lhs, rhs)) return reason;
    return OneSideReason(lhs_, rhs_, lhs, rhs);
  }

  std::string EquationReason(const ParsedLine& line, const Statement& s, const UPoly& p) const {
    const Values exact = ExactValues(line);
    const std::string_view u = Letter(unknown_);
    // An equation that vanishes is true for any value, and the calls below need a nonzero
    // polynomial.
    if (p.empty()) return reasons::AnyValue(u);
    if (RealRootCount(p) == 0) return std::string(reasons::kNoSolution);
    // If the line has exactly the roots of this common divisor, it added no false root and can
    // only have lost some.
    const UPoly common = Gcd(p, target_);
    // Every root of the line solves the equation, but some solution is missing.
    if (Degree(common) >= 1 && SameRealRoots(p, common) && !SameRealRoots(p, target_))
      return MissingRootReason([&](const Rational& r) { return Evaluate(p, r) == 0; });
    if (s.groups.size() == 1 && s.groups[0].size() == 1 &&
        !ProductFactors(s.groups[0][0], line).empty()) {
      // The product is multiplied out so that the learner can compare it with the equation it
      // should have come from.
      const Poly expanded = ValueOf(s.groups[0][0].lhs, exact) - ValueOf(s.groups[0][0].rhs, exact);
      return reasons::WrongFactors(expanded.Text());
    }
    // Either text may be empty when no root can be named; the general reason then takes its place.
    const std::string now = RootsText(p), before = RootsText(target_);
    if (!now.empty() && !before.empty()) return reasons::ValueSlip(u, before, now);
    return std::string(reasons::kNotFollowing);
  }

  // Members are initialised in the order declared here: the fixed values must exist before both
  // sides are built from them, and the sides before the target and the references.
  Unknown unknown_;
  Fixed fixed_;
  Poly lhs_, rhs_;  // the section's equation
  UPoly target_;
  Poly refLhs_, refRhs_;  // the last correct line
};

// ---- the sections --------------------------------------------------------------------------

class Judge {
 public:
  // Needed because sections are destroyed through a pointer to this base class.
  virtual ~Judge() = default;
  // Not const, because implementations record what a correct line establishes. The method hides
  // the type of the same name, hence the qualified parameter type.
  virtual Verdict Statement(const ParsedLine& line, const check::Statement& s) = 0;
};

// Passes statements on to a OneUnknownJudge for س with nothing fixed.
class OneUnknownSection : public Judge {
 public:
  OneUnknownSection(const Poly& lhs, const Poly& rhs) : judge_(Unknown::X, lhs, rhs, {}) {}
  Verdict Statement(const ParsedLine& line, const check::Statement& s) override {
    return judge_.Judge(line, s);
  }

 private:
  OneUnknownJudge judge_;
};

// An equation in two unknowns: a line must keep the whole solution line, until an assumption
// fixes one unknown; then it must give the point the assumption picks.
class TwoUnknownSection : public Judge {
 public:
  TwoUnknownSection(Poly lhs, Poly rhs, std::optional<Rational> assumedX)
      : lhs_(std::move(lhs)), rhs_(std::move(rhs)), assumedX_(std::move(assumedX)) {}

  Verdict Statement(const ParsedLine& line, const check::Statement& s) override {
    switch (s.kind) {
      case Statement::Kind::Assumption:
        return Assume(line, s);
      case Statement::Kind::Set:
        return Points(line, s.elements);
      case Statement::Kind::EmptySet:
        return {Mark::Wrong, std::string(reasons::kNotEmpty)};
      // True of any equation in two unknowns, so it is correct but does not count as a final
      // answer.
      case Statement::Kind::Endless:
        return {Mark::Correct};
      default:
        break;
    }
    // A full pair names a point, so it is checked as one even after an assumption has been made.
    if (auto pair = SolvedPair(s)) return Points(line, {{*pair->first, *pair->second}});
    if (assumed_) return assumed_->Judge(line, s);
    return WholeLine(line, s);
  }

 private:
  Poly Equation() const { return lhs_ - rhs_; }

  Verdict Assume(const ParsedLine& line, const check::Statement& s) {
    const auto& group = s.groups.front();
    if (s.groups.size() != 1 || group.size() != 1 || !SolvedValue(group[0]))
      return {Mark::Wrong, std::string(reasons::kAssumptionForm)};
    const Unknown unknown = SolvedUnknown(group[0]);
    // SolvedValue was found non-null by the test above, so it can be dereferenced here.
    const Expr& valueExpr = *SolvedValue(group[0]);
    Rational value = ValueOf(valueExpr, ExactValues(line)).Constant();
    Mark mark = Mark::Correct;
    // "بفرض أن س =1.2" may state the assumed box's 1.25 rounded: the working goes on from 1.25.
    if (unknown == Unknown::X && assumedX_ && *assumedX_ != value &&
        ValueRange(line, valueExpr).Holds(*assumedX_)) {
      value = *assumedX_;
      mark = Mark::Rounded;
    }
    // The new value is tried on a copy; a refused assumption must leave the earlier state
    // untouched.
    Fixed fixed = fixed_;
    fixed[unknown] = value;
    // What remains of the equation may be a false number: in 2س=6, assuming س=1 leaves -4, so no
    // point has that value.
    const Poly rest = Fix(Equation(), fixed);
    if (rest.IsConstant() && !rest.IsZero())
      return {Mark::Wrong, reasons::NoPointThere(Letter(unknown), NumberText(value))};
    fixed_ = std::move(fixed);
    const Unknown left = fixed_.count(Unknown::X) ? Unknown::Y : Unknown::X;
    // A new judge starts from the section's equation with the values put in, so its reference line
    // is not one written before the assumption.
    assumed_ = std::make_unique<OneUnknownJudge>(left, lhs_, rhs_, fixed_);
    return {mark};
  }

  Verdict Points(const ParsedLine& line, const std::vector<std::vector<Expr>>& elements) const {
    const Values exact = ExactValues(line);
    Mark mark = Mark::Correct;
    for (const auto& element : elements) {
      if (element.size() != 2) return {Mark::Wrong, std::string(reasons::kPairsNeeded)};
      const Rational x = ValueOf(element[0], exact).Constant(),
                     y = ValueOf(element[1], exact).Constant();
      // An exact hit needs no look at rounding and leaves the mark as it is.
      if (Equation().At(x, y) == 0) continue;
      const Corners corners = CornersOf(line, {&element[0], &element[1]});
      // Both coordinates vary together. For 3س+2ص=10 and the pair (1.33, 3) the difference runs
      // from -0.025 to 0.005, which takes in 0.
      if (!corners.values.empty() && RangeOver(corners, [&](const Values& values) {
                                       return Equation().At(ValueOf(element[0], values).Constant(),
                                                            ValueOf(element[1], values).Constant());
                                     }).Holds(0)) {
        mark = Mark::Rounded;
        continue;
      }
      return {Mark::Wrong, reasons::PairFails(PairText(x, y), "", NumberText(lhs_.At(x, y)),
                                              NumberText(rhs_.At(x, y)))};
    }
    // A point on the line completes the task, rounded or not.
    return {mark, {}, true};
  }

  // Without an assumption a line must be the equation itself, multiplied through.
  Verdict WholeLine(const ParsedLine& line, const check::Statement& s) {
    const Values exact = ExactValues(line);
    Mark mark = Mark::Correct;
    for (const auto& group : s.groups) {
      for (const auto& equation : group) {
        const Poly lhs = ValueOf(equation.lhs, exact), rhs = ValueOf(equation.rhs, exact);
        if (Proportional(lhs - rhs)) {
          // Only an exact match becomes the reference; a rounded one would spoil the comparisons
          // made for later reasons.
          refLhs_ = lhs;
          refRhs_ = rhs;
          continue;
        }
        if (RoundedProportional(line, equation)) {
          mark = Mark::Rounded;
          continue;
        }
        return {Mark::Wrong, WholeLineReason(lhs, rhs)};
      }
    }
    return {mark};
  }

  bool Proportional(const Poly& p) const {
    const Poly e = Equation();
    const auto& [power, value] = *e.Terms().begin();
    // One term gives the factor and the whole polynomial confirms it: from 2س+4ص=6 to س+2ص=3 it is
    // 1/2. A factor of 0 is refused, or "0=0" would pass. The equation must have a term, which
    // MakeProblem ensures by reporting an error when both coefficients are zero.
    const Rational k = p.Coefficient(power.first, power.second) / value;
    return k != 0 && e.Scaled(k) == p;
  }

  // The coefficient of the pivot unknown written exactly, every other one read as rounded.
  bool RoundedProportional(const ParsedLine& line, const check::Equation& equation) const {
    const Corners corners = CornersOf(line, {&equation.lhs, &equation.rhs});
    if (corners.values.empty()) return false;
    const Poly e = Equation();
    std::vector<Poly> polys;
    for (const auto& values : corners.values)
      polys.push_back(ValueOf(equation.lhs, values) - ValueOf(equation.rhs, values));
    // The pivot: a term of the equation that the line writes exactly, not rounded.
    std::optional<std::pair<int, int>> pivot;
    for (auto it = e.Terms().rbegin(); it != e.Terms().rend() && !pivot; ++it) {
      // A pivot must have the same nonzero coefficient at each corner, since all the others are
      // divided by it.
      const Rational first = polys.front().Coefficient(it->first.first, it->first.second);
      if (first != 0 && std::all_of(polys.begin(), polys.end(), [&](const Poly& p) {
            return p.Coefficient(it->first.first, it->first.second) == first;
          }))
        pivot = it->first;
    }
    if (!pivot) return false;
    const Rational lead = polys.front().Coefficient(pivot->first, pivot->second);
    // Terms of the line and of the equation are gathered together, so one that appears in only one
    // of them is compared with 0.
    std::set<std::pair<int, int>> powers;
    for (const auto& p : polys) {
      if (p.TotalDegree() > 1) return false;
      for (const auto& [power, value] : p.Terms()) powers.insert(power);
    }
    for (const auto& [power, value] : e.Terms()) powers.insert(power);
    const Rational scale = e.Coefficient(pivot->first, pivot->second);
    for (const auto& power : powers) {
      // Ratios to the pivot are compared, which cancels any common factor. For 3س+4ص=6 and
      // "س+1.3ص=2" with س as pivot, the ratio for ص runs from 1.25 to 1.35 and holds 4/3.
      Range range{polys[0].Coefficient(power.first, power.second) / lead,
                  polys[0].Coefficient(power.first, power.second) / lead};
      for (const auto& p : polys) {
        const Rational r = p.Coefficient(power.first, power.second) / lead;
        range.low = std::min(range.low, r);
        range.high = std::max(range.high, r);
      }
      if (!range.Holds(e.Coefficient(power.first, power.second) / scale)) return false;
    }
    return true;
  }

  // Looks for a named slip first and, failing that, for a point that shows the line is different.
  std::string WholeLineReason(const Poly& lhs, const Poly& rhs) const {
    const Poly left = refLhs_ - lhs, right = rhs - refRhs_;
    if (!left.IsZero() && left == right) return reasons::SignSlip(left.Text(), (-left).Text());
    if (auto reason = OneUnknownJudge::OneSideReason(refLhs_, refRhs_, lhs, rhs)) return *reason;
    const Poly p = lhs - rhs;
    // The unknowns have cancelled: 0=0 says nothing, and any other number cannot be zero.
    if (p.IsConstant())
      return p.IsZero() ? reasons::AnyValue("س") : std::string(reasons::kNoSolution);
    // A point of the solution line that the line misses; two lines share at most one point.
    const Poly e = Equation();
    // Takes up to three points of the solution line and reports the first one missed. For 2س+ص=5
    // they are (0, 5), (1, 3) and (2, 1). Without ص the line is vertical, so س is fixed and ص
    // takes 0, 1 and 2.
    for (int x = 0; x < 3; ++x) {
      const Rational b = e.Coefficient(0, 1);
      const Rational px = b == 0 ? e.Coefficient(0, 0) * -1 / e.Coefficient(1, 0) : Rational(x);
      const Rational py =
          b == 0 ? Rational(x) : (-e.Coefficient(0, 0) - e.Coefficient(1, 0) * px) / b;
      if (p.At(px, py) != 0) return reasons::PointOffLine(PairText(px, py));
    }
    // Reached when the line contains all the points tried, as an equation of higher degree can.
    return std::string(reasons::kNotFollowing);
  }

  Poly lhs_, rhs_;
  // Value of the box for the assumed س; unset when that box is blank or cannot be read.
  std::optional<Rational> assumedX_;
  Fixed fixed_;
  std::unique_ptr<OneUnknownJudge> assumed_;
  // The last correct line, at first the equation itself. Declared after both sides because it is
  // copied from them.
  Poly refLhs_ = lhs_, refRhs_ = rhs_;
};

// Two equations: a line is right when every solution of the pair satisfies it.
class SystemSection : public Judge {
 public:
  SystemSection(Poly lhs1, Poly rhs1, Poly lhs2, Poly rhs2)
      : first_(lhs1 - rhs1), second_(lhs2 - rhs2), references_{{lhs1, rhs1}, {lhs2, rhs2}} {
    // The constants change sign to bring each equation to the form a·س+b·ص=c.
    const Rational a1 = first_.Coefficient(1, 0), b1 = first_.Coefficient(0, 1),
                   c1 = -first_.Constant();
    const Rational a2 = second_.Coefficient(1, 0), b2 = second_.Coefficient(0, 1),
                   c2 = -second_.Constant();
    const Rational det = a1 * b2 - a2 * b1;
    if (det != 0) {
      // Cramer's rule. For س+ص=5 and س-ص=1 the determinant is -2, which gives -6/-2 = 3 and -4/-2
      // = 2.
      solution_ =
          std::pair{Rational((c1 * b2 - c2 * b1) / det), Rational((a1 * c2 - a2 * c1) / det)};
    } else {
      // With a zero determinant the two lines are parallel; they coincide only if the right sides
      // keep the same proportion. Neither a solution nor this flag therefore means that there is
      // none.
      coincident_ = b1 * c2 == c1 * b2 && a1 * c2 == a2 * c1;
    }
  }

  Verdict Statement(const ParsedLine& line, const check::Statement& s) override {
    switch (s.kind) {
      case Statement::Kind::EmptySet:
        if (!solution_ && !coincident_) return {Mark::Correct, {}, true};
        return {Mark::Wrong,
                std::string(solution_ ? reasons::kSystemHasOne : reasons::kSystemHasMany)};
      case Statement::Kind::Endless:
        if (coincident_) return {Mark::Correct, {}, true};
        return {Mark::Wrong,
                std::string(solution_ ? reasons::kSystemHasOne : reasons::kSystemHasNone)};
      case Statement::Kind::Set:
        return Points(line, s.elements);
      default:
        break;
    }
    if (auto pair = SolvedPair(s)) return Points(line, {{*pair->first, *pair->second}});
    return Equations(line, s);
  }

 private:
  Verdict Points(const ParsedLine& line, const std::vector<std::vector<Expr>>& elements) const {
    for (const auto& element : elements)
      if (element.size() != 2) return {Mark::Wrong, std::string(reasons::kPairsNeeded)};
    // These tests come first, because no pair can be right for parallel lines and a single
    // solution allows just one pair.
    if (!solution_ && !coincident_) return {Mark::Wrong, std::string(reasons::kSystemHasNone)};
    if (solution_ && elements.size() != 1) return {Mark::Wrong, std::string(reasons::kOnePairOnly)};
    const Values exact = ExactValues(line);
    Mark mark = Mark::Correct;
    for (const auto& element : elements) {
      const Rational x = ValueOf(element[0], exact).Constant(),
                     y = ValueOf(element[1], exact).Constant();
      const bool exactHit = first_.At(x, y) == 0 && second_.At(x, y) == 0;
      if (exactHit) continue;
      // Each coordinate is compared with the solution by its own interval. When the two lines
      // coincide there is no single point to compare with, so only exact hits count.
      if (solution_ && ValueRange(line, element[0]).Holds(solution_->first) &&
          ValueRange(line, element[1]).Holds(solution_->second) && HasRounded(line, element)) {
        mark = Mark::Rounded;
        continue;
      }
      const bool firstFails = first_.At(x, y) != 0;
      // The first two references stay the section's equations, so the failing one can be quoted
      // with both sides worked out.
      const auto& [lhs, rhs] = references_[firstFails ? 0 : 1];
      return {Mark::Wrong, reasons::PairFails(PairText(x, y), firstFails ? " الأولى" : " الثانية",
                                              NumberText(lhs.At(x, y)), NumberText(rhs.At(x, y)))};
    }
    // Points on a common line are right but do not finish the work, since they are not the whole
    // solution.
    return {mark, {}, solution_.has_value() || !coincident_};
  }

  static bool HasRounded(const ParsedLine& line, const std::vector<Expr>& element) {
    std::vector<int> leaves;
    for (const auto& e : element) CollectLeaves(e, leaves);
    return std::any_of(leaves.begin(), leaves.end(), [&](int leaf) {
      return line.leaves[static_cast<size_t>(leaf)].decimals > 0;
    });
  }

  // Tests whether the equation p=0 follows from the pair, in three cases: one solution, one common
  // line, or parallel lines.
  bool Holds(const Poly& p) const {
    if (solution_) return p.At(solution_->first, solution_->second) == 0;
    if (coincident_) {
      // Zero all along the common line.
      const Rational a = first_.Coefficient(1, 0), b = first_.Coefficient(0, 1),
                     c = -first_.Constant();
      // س serves as the parameter that runs along the common line; if the line is vertical, ص is
      // the parameter and س is fixed.
      const Poly s = Poly::Variable(Unknown::X);
      const Poly x = b == 0 ? Poly(c / a) : s;
      const Poly y = b == 0 ? s : (Poly(c) - s.Scaled(a)).Scaled(1 / b);
      Poly along;
      // Puts the parametrised point into p term by term. For س+ص=2 and 2س+2ص-4 this gives
      // 2s+2(2-s)-4, which vanishes, so the line follows.
      for (const auto& [power, value] : p.Terms()) {
        Poly term(value);
        for (int i = 0; i < power.first; ++i) term = term * x;
        for (int i = 0; i < power.second; ++i) term = term * y;
        along = along + term;
      }
      return along.IsZero();
    }
    // Parallel lines: what adding multiples of the two equations gives, "0=5" included.
    if (p.TotalDegree() > 1) return false;
    auto row = [](const Poly& q) {
      return std::array<Rational, 3>{q.Coefficient(1, 0), q.Coefficient(0, 1),
                                     Rational(q.Constant())};
    };
    const auto r1 = row(first_), r2 = row(second_), r3 = row(p);
    // The two section equations are independent here, so a zero determinant means that the third
    // row is a combination of them. For س+ص=2 and س+ص=5 the line "0=3" gives 0 and passes, while
    // "س=1" gives -3 and fails.
    const Rational det = r1[0] * (r2[1] * r3[2] - r2[2] * r3[1]) -
                         r1[1] * (r2[0] * r3[2] - r2[2] * r3[0]) +
                         r1[2] * (r2[0] * r3[1] - r2[1] * r3[0]);
    return det == 0;
  }

  Verdict Equations(const ParsedLine& line, const check::Statement& s) {
    const Values exact = ExactValues(line);
    bool anyGroup = false;
    Mark mark = Mark::Correct;
    for (const auto& group : s.groups) {
      bool all = true;
      for (const auto& equation : group) {
        const Poly p = ValueOf(equation.lhs, exact) - ValueOf(equation.rhs, exact);
        if (Holds(p)) continue;
        // Rounding needs a single point to evaluate at and is not tried when the line offers
        // alternatives.
        if (solution_ && s.groups.size() == 1 && RoundedHolds(line, equation)) {
          mark = Mark::Rounded;
          continue;
        }
        all = false;
      }
      // Groups are alternatives, so one that holds in full is enough.
      anyGroup = anyGroup || all;
    }
    if (!anyGroup) return {Mark::Wrong, Reason(line, s)};
    if (s.groups.size() == 1 && s.groups[0].size() == 1) {
      const auto& equation = s.groups[0][0];
      // Cuts the list back to the two section equations before adding this line, so at most one
      // earlier line is remembered.
      references_.resize(2);
      references_.push_back({ValueOf(equation.lhs, exact), ValueOf(equation.rhs, exact)});
    }
    return {mark};
  }

  bool RoundedHolds(const ParsedLine& line, const check::Equation& equation) const {
    const Corners corners = CornersOf(line, {&equation.lhs, &equation.rhs});
    if (corners.values.empty()) return false;
    // Evaluates the difference of the sides at the solution. If س is 4/3, "س=1.33" gives about
    // -0.0017 to 0.0083, which takes in 0. The caller must have checked that there is a solution.
    return RangeOver(corners,
                     [&](const Values& values) {
                       return (ValueOf(equation.lhs, values) - ValueOf(equation.rhs, values))
                           .At(solution_->first, solution_->second);
                     })
        .Holds(0);
  }

  std::string Reason(const ParsedLine& line, const check::Statement& s) const {
    if (s.groups.size() != 1 || s.groups[0].size() != 1)
      return std::string(reasons::kNotFollowingSystem);
    const Values exact = ExactValues(line);
    const Poly lhs = ValueOf(s.groups[0][0].lhs, exact), rhs = ValueOf(s.groups[0][0].rhs, exact);
    // Goes backwards, so the last correct line is compared before the section's equations.
    for (auto it = references_.rbegin(); it != references_.rend(); ++it) {
      const Poly left = it->first - lhs, right = rhs - it->second;
      if (!left.IsZero() && left == right) return reasons::SignSlip(left.Text(), (-left).Text());
      if (auto reason = OneUnknownJudge::OneSideReason(it->first, it->second, lhs, rhs))
        return *reason;
    }
    const Poly p = lhs - rhs;
    if (!solution_) return std::string(reasons::kNotFollowingSystem);
    for (const Unknown unknown : {Unknown::X, Unknown::Y}) {
      // Only a line of first degree in a single unknown states a value for it: 2س=8 says 4, which
      // can be set against the true one.
      if (p.Has(Other(unknown)) || p.Degree(unknown) != 1 || p.TotalDegree() != 1) continue;
      const Rational value = -p.Constant() / p.Coefficient(unknown == Unknown::X ? 1 : 0,
                                                           unknown == Unknown::Y ? 1 : 0);
      const Rational truth = unknown == Unknown::X ? solution_->first : solution_->second;
      return reasons::SystemValueSlip(Letter(unknown), NumberText(truth), NumberText(value));
    }
    // No particular slip was recognised, so the solution is put into the line to show that its
    // sides differ.
    const auto& [x, y] = *solution_;
    return reasons::AtSolution(PairText(x, y), NumberText(lhs.At(x, y)), NumberText(rhs.At(x, y)));
  }

  Poly first_, second_;
  std::vector<std::pair<Poly, Poly>> references_;  // the two equations, then the last correct line
  // Set exactly when the determinant is not zero.
  std::optional<std::pair<Rational, Rational>> solution_;
  // Says something only when there is no single solution.
  bool coincident_ = false;
};

// ---- the section's equation from its boxes -------------------------------------------------

constexpr std::string_view kBadData = "يجب التأكد من ادخال البيانات بصورة سليمة";

struct Problem {
  // Must be tested before the judge is used: it can be set with a judge already built, and
  // unreadable boxes leave no judge at all.
  std::string error;
  std::vector<std::string> equations;
  std::unique_ptr<Judge> judge;
};

Poly X() { return Poly::Variable(Unknown::X); }
Poly Y() { return Poly::Variable(Unknown::Y); }

// Reads the boxes by fixed position, so the caller must have checked their number.
Problem MakeProblem(SectionKind section, const std::vector<std::string>& boxes) {
  Problem problem;
  std::vector<Rational> v;
  try {
    // The fourth box of this section is an optional assumption and may be blank, so it is read
    // separately below.
    const size_t needed = section == SectionKind::Linear2 ? 3 : boxes.size();
    for (size_t i = 0; i < needed; ++i) {
      // A blank box is sent through the same path as an unreadable number, so both give one
      // message.
      if (boxes[i] == entry::BlankMark) throw entry::NumberError();
      v.push_back(BoxValue(boxes[i]));
    }
  } catch (const entry::NumberError&) {
    problem.error = kBadData;
    return problem;
  }
  switch (section) {
    case SectionKind::Linear:
      // The preview is stored even when an error follows, so the report can still show the
      // equation.
      problem.equations = {sections::linear::Preview(boxes[0], boxes[1], boxes[2])};
      if (v[0] == 0) problem.error = "عفوا .. يجب ان يكون معامل س  لا يساوى الصفر";
      problem.judge =
          std::make_unique<OneUnknownSection>(X().Scaled(v[0]) + Poly(v[1]), Poly(v[2]));
      break;
    case SectionKind::Linear2: {
      problem.equations = {sections::linear2::Preview(boxes[0], boxes[1], boxes[2])};
      if (v[0] == 0 && v[1] == 0) problem.error = "لا يمكن تكوين معادلة";
      std::optional<Rational> assumedX;
      try {
        // A blank or unreadable box only leaves the assumed value unset; it does not stop the
        // checking.
        if (boxes[3] != entry::BlankMark) assumedX = BoxValue(boxes[3]);
      } catch (const entry::NumberError&) {
      }
      problem.judge = std::make_unique<TwoUnknownSection>(X().Scaled(v[0]) + Y().Scaled(v[1]),
                                                          Poly(v[2]), assumedX);
      break;
    }
    case SectionKind::System:
      problem.equations = {sections::system::Preview(boxes[0], boxes[1], boxes[2]),
                           sections::system::Preview(boxes[3], boxes[4], boxes[5])};
      if (v[0] == 0 && v[1] == 0) problem.error = "لا يمكن تكوين المعادلة الاولى";
      // If neither equation can be formed, this message replaces the one for the first.
      if (v[3] == 0 && v[4] == 0) problem.error = "لا يمكن تكوين المعادلة الثانية";
      problem.judge =
          std::make_unique<SystemSection>(X().Scaled(v[0]) + Y().Scaled(v[1]), Poly(v[2]),
                                          X().Scaled(v[3]) + Y().Scaled(v[4]), Poly(v[5]));
      break;
    case SectionKind::Quadratic:
      problem.equations = {sections::quadratic::PreviewRuleB(boxes[0], boxes[1], boxes[2])};
      if (v[0] == 0) problem.error = kBadData;
      // The right side is the zero polynomial, since the quadratic is entered as a·س²+b·س+c=0.
      problem.judge = std::make_unique<OneUnknownSection>(
          (X() * X()).Scaled(v[0]) + X().Scaled(v[1]) + Poly(v[2]), Poly());
      break;
  }
  return problem;
}

Verdict CheckLine(Judge& judge, const std::string& text) {
  const ParsedLine line = ParseLine(text);
  if (line.unreadableAt)
    return {Mark::Unreadable, reasons::Unreadable(*line.unreadableAt), false, *line.unreadableAt};
  // A line with nothing to judge is a remark, which CheckWorking does not count for or against the
  // finish.
  if (line.statements.empty()) return {Mark::Remark};
  Verdict verdict{Mark::Correct};
  // Statements go to the judge from left to right, so an assumption made early in a line already
  // holds for the rest of it.
  for (const auto& statement : line.statements) {
    Verdict one;
    try {
      one = judge.Statement(line, statement);
    } catch (const Failure& failure) {
      one = {Mark::Wrong, failure.reason};
    }
    // The first wrong statement decides the line, and those after it are not judged.
    if (one.mark == Mark::Wrong) return one;
    if (one.mark == Mark::Rounded) verdict.mark = Mark::Rounded;
    // Overwritten each time, so the line counts as a final answer only if its last statement is
    // one.
    verdict.finalAnswer = one.finalAnswer;
  }
  return verdict;
}

}  // namespace

// Names must match exactly; anything else gives no section.
std::optional<SectionKind> SectionOfCommand(std::string_view command) {
  if (command == "linear") return SectionKind::Linear;
  if (command == "linear2") return SectionKind::Linear2;
  if (command == "system") return SectionKind::System;
  if (command == "quadratic") return SectionKind::Quadratic;
  return std::nullopt;
}

// These counts must agree with the positions MakeProblem reads: up to boxes[3] for Linear2 and
// boxes[5] for System.
size_t BoxCount(SectionKind section) {
  switch (section) {
    case SectionKind::Linear2:
      return 4;
    case SectionKind::System:
      return 6;
    default:
      return 3;
  }
}

std::string_view MarkSymbol(Mark mark) {
  switch (mark) {
    case Mark::Correct:
      return "✓";
    case Mark::Rounded:
      return "≈";
    case Mark::Remark:
      return "–";
    // Wrong and unreadable lines share this sign.
    default:
      return "✗";
  }
}

CheckReport CheckWorking(SectionKind section, const std::vector<std::string>& boxes,
                         const std::vector<std::string>& lines) {
  CheckReport report;
  // Guards the fixed positions read by MakeProblem, which would run past the end of a shorter
  // list.
  if (boxes.size() != BoxCount(section)) {
    report.problem = kBadData;
    return report;
  }
  Problem problem = MakeProblem(section, boxes);
  report.equations = problem.equations;
  report.problem = problem.error;
  // With a problem in the boxes no line is judged, and the report has no verdicts.
  if (!report.problem.empty()) return report;
  for (const auto& text : lines) {
    // One judge serves all lines, in order, because each correct line may change what it
    // remembers.
    report.verdicts.push_back(CheckLine(*problem.judge, text));
    const Verdict& verdict = report.verdicts.back();
    // A remark leaves the state as it was, while any other line sets it anew: a wrong or
    // unfinished line after the answer clears it again.
    if (verdict.mark != Mark::Remark)
      report.finished =
          (verdict.mark == Mark::Correct || verdict.mark == Mark::Rounded) && verdict.finalAnswer;
  }
  return report;
}

}  // namespace zanbar::check
