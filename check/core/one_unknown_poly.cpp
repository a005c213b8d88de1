// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/one_unknown_poly.h"

#include <algorithm>
#include <cmath>

namespace zanbar::check {
namespace {

OneUnknownPoly Derivative(const OneUnknownPoly& poly) {
  OneUnknownPoly derivative;
  // The coefficient of each power moves one place down: {6, -5, 1} for x²-5x+6 becomes {-5, 2}. A
  // constant gives the empty polynomial.
  for (size_t power = 1; power < poly.size(); ++power)
    derivative.push_back(poly[power] * static_cast<long>(power));
  return Trimmed(derivative);
}

// Subtracts factor · divisor · xᵏ, k = shift, from the polynomial.
void SubtractShifted(OneUnknownPoly& poly, const OneUnknownPoly& divisor, const Rational& factor,
                     int shift) {
  // The polynomial must reach at least the divisor's degree plus the shift, as no place is added
  // here.
  for (size_t power = 0; power < divisor.size(); ++power)
    poly[power + static_cast<size_t>(shift)] -= factor * divisor[power];
}

// Long division that keeps only the rest. The divisor must be trimmed and not empty, because its
// last coefficient is divided by. Exact arithmetic cancels the leading term in each round, so the
// degree falls until the loop ends.
OneUnknownPoly Remainder(OneUnknownPoly dividend, const OneUnknownPoly& divisor) {
  dividend = Trimmed(std::move(dividend));
  const int divisorDegree = Degree(divisor);
  while (Degree(dividend) >= divisorDegree) {
    SubtractShifted(dividend, divisor, dividend.back() / divisor.back(),
                    Degree(dividend) - divisorDegree);
    dividend = Trimmed(std::move(dividend));
    if (dividend.empty()) break;
  }
  return dividend;
}

OneUnknownPoly SquareFree(const OneUnknownPoly& poly) {
  // A repeated root is also a root of the derivative, so dividing by their common divisor leaves
  // it once: x²-4x+4 and 2x-4 share x-2, and the quotient is x-2.
  return Quotient(poly, Gcd(poly, Derivative(poly)));
}

std::vector<OneUnknownPoly> SturmSequence(const OneUnknownPoly& poly) {
  std::vector<OneUnknownPoly> sequence{poly, Derivative(poly)};
  while (Degree(sequence.back()) > 0) {
    OneUnknownPoly next = Remainder(sequence[sequence.size() - 2], sequence.back());
    if (next.empty()) break;
    // The sign of each remainder must be turned, or the sign changes would no longer count the
    // roots.
    for (auto& coefficient : next) coefficient = -coefficient;
    sequence.push_back(std::move(next));
  }
  return sequence;
}

int SignChanges(const std::vector<OneUnknownPoly>& sequence, const Rational& value) {
  int changes = 0, lastSign = 0;
  for (const auto& poly : sequence) {
    const int sign = sgn(Evaluate(poly, value));
    // Zeros are skipped, not counted as a change, as the rule for counting roots by signs
    // requires.
    if (sign == 0) continue;
    if (lastSign != 0 && sign != lastSign) ++changes;
    lastSign = sign;
  }
  return changes;
}

Rational RootBound(const OneUnknownPoly& poly) {
  Rational largest = 0;
  for (size_t power = 0; power + 1 < poly.size(); ++power)
    largest = std::max(largest, Rational(abs(poly[power] / poly.back())));
  // Cauchy's bound: each root is smaller in size than this. For x²-5x+6 it is 6+1=7. The leading
  // coefficient must not be zero.
  return largest + 1;
}

// b² − 4ac of a quadratic's coefficients by power.
Rational Discriminant(const OneUnknownPoly& quadratic) {
  return quadratic[1] * quadratic[1] - 4 * quadratic[2] * quadratic[0];
}

}  // namespace

// Keeps the rule the other functions rest on: the last coefficient is not zero, and the zero
// polynomial is an empty vector.
OneUnknownPoly Trimmed(OneUnknownPoly poly) {
  while (!poly.empty() && poly.back() == 0) poly.pop_back();
  return poly;
}

// The empty polynomial has degree -1, below every constant, which ends the division loops.
int Degree(const OneUnknownPoly& poly) { return static_cast<int>(poly.size()) - 1; }

Rational Evaluate(const OneUnknownPoly& poly, const Rational& value) {
  Rational result = 0;
  // Horner's scheme, from the highest power down: x²-5x+6 at 4 goes 1, then 1·4-5=-1, then
  // -1·4+6=2.
  for (auto coefficient = poly.rbegin(); coefficient != poly.rend(); ++coefficient)
    result = result * value + *coefficient;
  return result;
}

OneUnknownPoly Multiply(const OneUnknownPoly& first, const OneUnknownPoly& second) {
  // With both empty, the size computed below would wrap round to a huge number.
  if (first.empty() || second.empty()) return {};
  OneUnknownPoly product(first.size() + second.size() - 1);
  for (size_t firstPower = 0; firstPower < first.size(); ++firstPower)
    for (size_t secondPower = 0; secondPower < second.size(); ++secondPower)
      product[firstPower + secondPower] += first[firstPower] * second[secondPower];
  return Trimmed(product);
}

OneUnknownPoly Gcd(OneUnknownPoly first, OneUnknownPoly second) {
  first = Trimmed(std::move(first));
  second = Trimmed(std::move(second));
  while (!second.empty()) {
    OneUnknownPoly remainder = Remainder(first, second);
    first = std::move(second);
    second = std::move(remainder);
  }
  // Euclid's algorithm fixes the divisor only up to a factor, so it is scaled to a leading
  // coefficient of 1. That lets SameRoots compare results with ==.
  if (!first.empty()) {
    const Rational lead = first.back();
    for (auto& coefficient : first) coefficient /= lead;
  }
  return first;
}

// Gives the whole part of the division and drops any remainder. The divisor must be trimmed and
// not empty.
OneUnknownPoly Quotient(const OneUnknownPoly& dividend, const OneUnknownPoly& divisor) {
  OneUnknownPoly rest = Trimmed(dividend);
  const int divisorDegree = Degree(divisor);
  if (Degree(rest) < divisorDegree) return {};
  OneUnknownPoly quotient(static_cast<size_t>(Degree(rest) - divisorDegree) + 1);
  while (!rest.empty() && Degree(rest) >= divisorDegree) {
    const int shift = Degree(rest) - divisorDegree;
    const Rational factor = rest.back() / divisor.back();
    quotient[static_cast<size_t>(shift)] = factor;
    SubtractShifted(rest, divisor, factor, shift);
    rest = Trimmed(std::move(rest));
  }
  return Trimmed(quotient);
}

int RealRootsBetween(const OneUnknownPoly& poly, const Rational& low, const Rational& high) {
  if (poly.empty() || low > high) return 0;
  // Counts different roots, both ends included. For x²-5x+6 the sequence is itself, 2x-5 and 1/4:
  // from 2 to 3 the sign changes go from 1 to 0, and the root at 2 itself adds one, giving 2.
  const auto sequence = SturmSequence(SquareFree(poly));
  // V(low) − V(high) counts the roots in (low, high].
  return SignChanges(sequence, low) - SignChanges(sequence, high) +
         (Evaluate(poly, low) == 0 ? 1 : 0);
}

int RealRootCount(const OneUnknownPoly& poly) {
  if (Degree(poly) <= 0) return 0;
  // Every real root lies strictly between -bound and bound, so the count over that range is
  // complete.
  const Rational bound = RootBound(poly);
  return RealRootsBetween(poly, -bound, bound);
}

bool SameRealRoots(const OneUnknownPoly& first, const OneUnknownPoly& second) {
  if (first.empty() || second.empty()) return first.empty() && second.empty();
  const OneUnknownPoly common = Gcd(first, second);
  // Neither may have a real root beyond the common ones.
  auto rootsBeyondCommon = [&](const OneUnknownPoly& poly) {
    // What is left after the common factor is divided out may still have complex roots:
    // (x²+1)(x-2) and x-2 agree here, though SameRoots tells them apart.
    const OneUnknownPoly distinct = SquareFree(poly);
    return RealRootCount(Quotient(distinct, Gcd(distinct, common)));
  };
  return rootsBeyondCommon(first) == 0 && rootsBeyondCommon(second) == 0;
}

bool SameRoots(const OneUnknownPoly& first, const OneUnknownPoly& second) {
  if (first.empty() || second.empty()) return first.empty() && second.empty();
  // Gcd with the empty polynomial only scales to a leading coefficient of 1, so 2(x-2)² and x-2
  // both become x-2.
  return Gcd(SquareFree(first), {}) == Gcd(SquareFree(second), {});
}

bool RootsWithin(const OneUnknownPoly& part, const OneUnknownPoly& whole) {
  if (part.empty()) return false;
  const OneUnknownPoly distinct = SquareFree(part);
  // The common divisor has the full degree of `distinct` only if all its roots, complex ones
  // included, are roots of `whole`.
  return Degree(Gcd(distinct, whole)) == Degree(distinct);
}

std::vector<double> ApproximateRoots(const OneUnknownPoly& poly) {
  if (Degree(poly) == 1) return {Rational(-poly[0] / poly[1]).get_d()};
  if (Degree(poly) != 2) return {};
  const double squareCoefficient = poly[2].get_d(), linearCoefficient = poly[1].get_d();
  // The discriminant's sign is decided exactly; only the square root is taken in floating point,
  // so a double root is never split in two.
  const Rational discriminant = Discriminant(poly);
  if (discriminant < 0) return {};
  if (discriminant == 0) return {-linearCoefficient / (2 * squareCoefficient)};
  const double root = std::sqrt(discriminant.get_d());
  double smaller = (-linearCoefficient - root) / (2 * squareCoefficient),
         larger = (-linearCoefficient + root) / (2 * squareCoefficient);
  if (smaller > larger) std::swap(smaller, larger);
  return {smaller, larger};
}

// An empty result may mean irrational roots, no real roots, or a degree other than 1 or 2.
std::vector<Rational> RationalRoots(const OneUnknownPoly& poly) {
  if (Degree(poly) == 1) return {Rational(-poly[0] / poly[1])};
  if (Degree(poly) != 2) return {};
  const Rational discriminant = Discriminant(poly);
  if (discriminant < 0) return {};
  const mpz_class& numerator = discriminant.get_num();
  const mpz_class& denominator = discriminant.get_den();
  // A fraction in lowest terms is a square only when both its parts are: 25/4 passes, with root
  // 5/2. The integer square roots below are therefore exact.
  if (!mpz_perfect_square_p(numerator.get_mpz_t()) ||
      !mpz_perfect_square_p(denominator.get_mpz_t()))
    return {};
  const Rational root(sqrt(numerator), sqrt(denominator));
  Rational smaller = (-poly[1] - root) / (2 * poly[2]), larger = (-poly[1] + root) / (2 * poly[2]);
  // A negative leading coefficient reverses the two: -x²+5x-6 gives 3 first and then 2.
  if (smaller > larger) std::swap(smaller, larger);
  if (smaller == larger) return {smaller};
  return {smaller, larger};
}

}  // namespace zanbar::check
