// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_roots.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "entry/core/number_text.h"

namespace zanbar::sections::quadratic {
namespace {

bool BelowNormalRange(double value) { return std::abs(value) < std::numeric_limits<double>::min(); }

// The coefficients the discriminant and the roots are computed from. Multiplying all three
// by a power of two is exact and moves no root; it is done only where both products of the
// discriminant would lose their digits, so every other equation keeps its values to the bit.
Coefficients Working(const Coefficients& k) {
  const bool exactZero = k.b == 0 && (k.a == 0 || k.c == 0);
  if (exactZero || !BelowNormalRange(k.b * k.b) || !BelowNormalRange(4 * k.a * k.c)) return k;
  // The larger of |b| and √|4ac| becomes about 1.
  int exponent = INT_MIN;
  if (k.b != 0) exponent = std::ilogb(k.b);
  if (k.a != 0 && k.c != 0)
    exponent = std::max(exponent, (std::ilogb(k.a) + std::ilogb(k.c)) / 2 + 1);
  return {std::ldexp(k.a, -exponent), std::ldexp(k.b, -exponent), std::ldexp(k.c, -exponent)};
}

}  // namespace

double Discriminant(const Coefficients& k) {
  const auto [a, b, c] = Working(k);
  return entry::CheckedDouble(b * b - 4 * a * c);
}

FormulaRoots RootsOf(const Coefficients& k) {
  const auto [a, b, c] = Working(k);
  const double root = std::sqrt(entry::CheckedDouble(b * b - 4 * a * c));
  const double plus = (-b + root) / (2 * a), minus = (-b - root) / (2 * a);
  // The numerator whose terms have opposite signs; with c = 0 it cancels exactly, to 0.
  const double cancelling = b > 0 ? -b + root : -b - root;
  // With up to three leading bits lost the root is still good to a few units in its last bit;
  // only beyond that is it found the other way, so ordinary equations keep their values.
  if (c == 0 || std::abs(cancelling) >= std::abs(b) / 8) return {plus, minus};
  if (b > 0) return {c / (a * minus), minus};
  return {plus, c / (a * plus)};
}

}  // namespace zanbar::sections::quadratic
