// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/common/core/exact_decimal.h"
#include "sections/system/core/system_state.h"

namespace zanbar::sections::system {

enum class Meeting { Crossing, Parallel, Coincident };

// Whether two products of typed coefficients are equal. Decimals such as 0.1 and 0.3 have
// no exact binary form, so 0.1·0.9 and 0.3·0.3 differ in their last bit; products that
// differ by no more than that rounding count as equal, so such lines are not reported as
// meeting at a point far away.
bool SameProduct(double product, double other);

// Coincident when every pair of rows agrees (a2·b1 = a1·b2, b1·c2 = c1·b2, a1·c2 = a2·c1),
// parallel when only the first does. Throws NumberError when a product leaves a double's
// range, above it or below its normal range.
Meeting HowLinesMeet(const Coefficients& equations);

// a1·b2 and a2·b1 differ: the lines cross in one point.
bool Crossing(const Coefficients& equations);

// Where crossing lines meet, exactly, for the coefficients as the texts write them; throws
// NumberError for lines that do not cross.
struct ExactPoint {
  Rational x, y;
};
ExactPoint ExactMeetingPoint(const Coefficients& equations);

}  // namespace zanbar::sections::system
