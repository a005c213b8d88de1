// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

// Exact numbers for checking a pupil's working: no rounding error may make a right line wrong.
namespace zanbar::check {

using Rational = mpq_class;

// The exact value of a plain decimal text: optional sign, digits, optional point and digits.
std::optional<Rational> ParseDecimal(std::string_view text);

// The exact value of a coefficient box as the section reads it; throws entry::NumberError.
Rational BoxValue(std::string_view typed);

// Half a unit in the last place of a number written with the given decimals: ½·10⁻ⁿ; a negative
// count of decimals is a place left of the units, as "1.5E+07" writes its last digit in the
// millions.
Rational HalfUnit(int decimals);

// A number as a pupil reads it: an integer, a terminating decimal, or a fraction "7/3".
std::string NumberText(const Rational& value);
// The same as a reason or a hint shows it: at most fifteen digits, a longer number given to
// fifteen significant digits.
std::string ReasonNumber(const Rational& value);

// An approximate decimal, for values that are not rational (roots of a quadratic).
std::string ApproximateText(double value);

}  // namespace zanbar::check
