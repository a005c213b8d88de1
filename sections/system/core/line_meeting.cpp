#include "sections/system/core/line_meeting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "entry/core/number_text.h"

namespace zanbar::sections::system {
namespace {

// Out of range either way: a product of non-zero coefficients below a double's normal range
// has lost the digits the comparison needs (with 1e-170 everywhere every product is 0, and
// any two lines would coincide).
double Product(double p, double q) {
  const double product = entry::CheckedDouble(p * q);
  if (p != 0 && q != 0 && std::abs(product) < std::numeric_limits<double>::min())
    throw entry::NumberError();
  return product;
}

}  // namespace

bool SameProduct(double p, double q) {
  // Each typed number is off by half a unit in its last bit and so is each product: a few
  // units in all.
  constexpr double kRounding = 8 * std::numeric_limits<double>::epsilon();
  return std::abs(p - q) <= kRounding * std::max(std::abs(p), std::abs(q));
}

Meeting HowLinesMeet(const Coefficients& s) {
  if (!SameProduct(Product(s.a2, s.b1), Product(s.a1, s.b2))) return Meeting::Crossing;
  if (SameProduct(Product(s.b1, s.c2), Product(s.c1, s.b2)) &&
      SameProduct(Product(s.a1, s.c2), Product(s.a2, s.c1)))
    return Meeting::Coincident;
  return Meeting::Parallel;
}

bool Crossing(const Coefficients& s) {
  return !SameProduct(Product(s.a1, s.b2), Product(s.a2, s.b1));
}

}  // namespace zanbar::sections::system
