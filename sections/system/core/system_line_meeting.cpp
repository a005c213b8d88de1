// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_line_meeting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "entry/core/number_text.h"

namespace zanbar::sections::system {
namespace {

// Out of range either way: a product of non-zero coefficients below a double's normal range
// has lost the digits the comparison needs (with 1e-170 everywhere every product is 0, and
// any two lines would coincide).
double Product(double factor, double otherFactor) {
  const double product = entry::CheckedDouble(factor * otherFactor);
  if (factor != 0 && otherFactor != 0 && std::abs(product) < std::numeric_limits<double>::min())
    throw entry::NumberError();
  return product;
}

}  // namespace

bool SameProduct(double product, double other) {
  // Each typed number is off by half a unit in its last bit and so is each product: a few
  // units in all.
  constexpr double kRounding = 8 * std::numeric_limits<double>::epsilon();
  return std::abs(product - other) <= kRounding * std::max(std::abs(product), std::abs(other));
}

Meeting HowLinesMeet(const Coefficients& equations) {
  if (!SameProduct(Product(equations.a2, equations.b1), Product(equations.a1, equations.b2)))
    return Meeting::Crossing;
  if (SameProduct(Product(equations.b1, equations.c2), Product(equations.c1, equations.b2)) &&
      SameProduct(Product(equations.a1, equations.c2), Product(equations.a2, equations.c1)))
    return Meeting::Coincident;
  return Meeting::Parallel;
}

ExactPoint ExactMeetingPoint(const Coefficients& equations) {
  const Rational a1 = WrittenValue(equations.a1), b1 = WrittenValue(equations.b1),
                 c1 = WrittenValue(equations.c1), a2 = WrittenValue(equations.a2),
                 b2 = WrittenValue(equations.b2), c2 = WrittenValue(equations.c2);
  const Rational determinant = a1 * b2 - a2 * b1;
  if (determinant == 0) throw entry::NumberError();
  return {(c1 * b2 - b1 * c2) / determinant, (a1 * c2 - a2 * c1) / determinant};
}

bool Crossing(const Coefficients& equations) {
  return !SameProduct(Product(equations.a1, equations.b2), Product(equations.a2, equations.b1));
}

}  // namespace zanbar::sections::system
