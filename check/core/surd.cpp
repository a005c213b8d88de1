// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/surd.h"

#include <cmath>

#include "check/core/expression_value.h"
#include "check/core/reasons.h"

namespace zanbar::check::detail {
namespace {

// A number without a root has radicand 0, as Surd requires when the coefficient is 0.
Surd Plain(const Rational& value) { return {value, 0, 0}; }

// The two written over one radicand: √8 beside √2 is 2√2.
std::optional<std::pair<Surd, Surd>> Aligned(Surd first, Surd second) {
  // A side without a root borrows the other's radicand, so a plain number combines with any surd:
  // 3 beside √5 becomes 3 + 0√5. Two plain numbers end up with equal radicands and return below.
  if (first.coefficient == 0) first.radicand = second.radicand;
  if (second.coefficient == 0) second.radicand = first.radicand;
  if (first.radicand == second.radicand) return std::pair{first, second};
  // Both coefficients are nonzero from here on, so the division relies on Surd's rule that such a
  // radicand is not 0.
  const Rational ratio = second.radicand / first.radicand;
  const mpz_class &numerator = ratio.get_num(), &denominator = ratio.get_den();
  // The roots combine only if the ratio, in lowest terms, is the square of a fraction. For √12 and
  // √27 it is 9/4, so √27 becomes (3/2)√12; for √2 and √3 it is 3/2, which gives nullopt.
  if (!mpz_perfect_square_p(numerator.get_mpz_t()) ||
      !mpz_perfect_square_p(denominator.get_mpz_t()))
    return std::nullopt;
  second.coefficient *= Rational(sqrt(numerator), sqrt(denominator));
  second.radicand = first.radicand;
  return std::pair{first, second};
}

std::optional<Surd> Sum(const Surd& first, const Surd& second, int sign) {
  const auto aligned = Aligned(first, second);
  if (!aligned) return std::nullopt;
  const auto& [a, b] = *aligned;
  Surd sum{a.rational + sign * b.rational, a.coefficient + sign * b.coefficient, a.radicand};
  // When the roots cancel, as in √2 − √2, the radicand goes back to 0 to keep Surd's rule.
  if (sum.coefficient == 0) sum.radicand = 0;
  return sum;
}

std::optional<Surd> Product(const Surd& first, const Surd& second) {
  const auto aligned = Aligned(first, second);
  if (!aligned) return std::nullopt;
  const auto& [a, b] = *aligned;
  // (a + b√d)(c + e√d) = (ac + bed) + (ae + bc)√d. So (1 + √5)(1 − √5) is 1 − 5 = −4, with the
  // root gone.
  Surd product{a.rational * b.rational + a.coefficient * b.coefficient * a.radicand,
               a.rational * b.coefficient + a.coefficient * b.rational, a.radicand};
  if (product.coefficient == 0) product.radicand = 0;
  return product;
}

std::optional<Surd> Quotient(const Surd& dividend, const Surd& divisor) {
  // A division by zero is an error in the mathematics and throws, whereas nullopt only means that
  // the result does not fit in one Surd.
  if (divisor.IsZero()) throw Failure{std::string(reasons::kDivideByZero)};
  // Times the divisor's conjugate, over a² − b²d, which is not 0 as d is no square.
  const Rational norm = divisor.rational * divisor.rational -
                        divisor.coefficient * divisor.coefficient * divisor.radicand;
  // For 1/(1 + √2) the norm is 1 − 2 = −1 and the product 1 − √2, giving −1 + √2.
  const auto product =
      Product(dividend, {divisor.rational, -divisor.coefficient, divisor.radicand});
  if (!product) return std::nullopt;
  return Surd{product->rational / norm, product->coefficient / norm,
              product->coefficient == 0 ? Rational(0) : product->radicand};
}

std::optional<Surd> SquareRoot(const Surd& value) {
  // Roots within roots are not attempted: √(1 + √2) gives nullopt.
  if (value.coefficient != 0) return std::nullopt;
  if (value.rational < 0) throw Failure{std::string(reasons::kNegativeRoot)};
  const mpz_class &numerator = value.rational.get_num(), &denominator = value.rational.get_den();
  if (mpz_perfect_square_p(numerator.get_mpz_t()) && mpz_perfect_square_p(denominator.get_mpz_t()))
    return Plain(Rational(sqrt(numerator), sqrt(denominator)));
  // √(p/q) = √(pq)/q.
  return Surd{0, Rational(1, 1) / Rational(denominator), Rational(numerator * denominator)};
}

}  // namespace

// Floating point, so equal surds over different radicands may differ slightly here; Difference
// with IsZero compares exactly.
double Surd::Approximate() const {
  return rational.get_d() + coefficient.get_d() * std::sqrt(radicand.get_d());
}

std::optional<Surd> SurdOf(const Expression& expression, const std::vector<Rational>& values) {
  using Kind = Expression::Kind;
  // The expression holds an index into values, not the number itself, so the same tree can be
  // evaluated with other values.
  if (expression.kind == Kind::Number) return Plain(values[static_cast<size_t>(expression.number)]);
  if (expression.kind == Kind::X || expression.kind == Kind::Y ||
      expression.kind == Kind::PlusMinus)
    return std::nullopt;
  std::vector<Surd> operands;
  for (const auto& operand : expression.operands) {
    auto value = SurdOf(operand, values);
    // Operands are taken left to right and the first without a value ends the evaluation, so a
    // division by zero after an unknown is not reached and does not throw.
    if (!value) return std::nullopt;
    operands.push_back(*value);
  }
  switch (expression.kind) {
    case Kind::Negate:
      return Surd{-operands[0].rational, -operands[0].coefficient, operands[0].radicand};
    case Kind::Square:
      return Product(operands[0], operands[0]);
    case Kind::Root:
      return SquareRoot(operands[0]);
    case Kind::Add:
    case Kind::Mixed:
      return Sum(operands[0], operands[1], 1);
    case Kind::Subtract:
      return Sum(operands[0], operands[1], -1);
    case Kind::Multiply:
      return Product(operands[0], operands[1]);
    // Whatever kind is left counts as a division, so a new kind of expression needs its own case
    // above.
    default:
      return Quotient(operands[0], operands[1]);
  }
}

std::optional<Surd> Difference(const Surd& first, const Surd& second) {
  return Sum(first, second, -1);
}

// Horner's scheme from the highest coefficient down. For x² − 3x + 1 at (3 + √5)/2 the result runs
// 1, then (−3 + √5)/2, then −1 + 1 = 0, so a root is recognised exactly.
std::optional<Surd> EvaluateAt(const OneUnknownPoly& poly, const Surd& value) {
  std::optional<Surd> result = Plain(0);
  for (auto coefficient = poly.rbegin(); coefficient != poly.rend() && result; ++coefficient) {
    result = Product(*result, value);
    if (result) result = Sum(*result, Plain(*coefficient), 1);
  }
  return result;
}

}  // namespace zanbar::check::detail
