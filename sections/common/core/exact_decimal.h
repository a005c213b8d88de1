// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

// Exact arithmetic on the numbers the worked solutions write, for the texts whose double
// arithmetic would cancel: a text states the rounding of the true value, and each rounded
// number it shows can be checked against the line it leads to.
namespace zanbar::sections {

using Rational = mpq_class;

// The exact value of a number in the form NumberText writes ("-12.5", "1.5E+18", "2E-05").
Rational WrittenValue(std::string_view written);
// The exact value of the number a double is written as: the decimal the text shows.
Rational WrittenValue(double value);

// Rounded to the given decimals, halves to even, with no error.
Rational RoundedExactly(const Rational& value, int decimals);

// The double nearest the value, halves to even; throws NumberError beyond a double's range.
double NearestDouble(const Rational& value);

// The value rounded to the given decimals and written as the texts write a double.
std::string WrittenRounded(const Rational& value, int decimals);

// The significant digits NumberText writes of a double and of a single-precision value.
inline constexpr int kDoubleDigits = 15;
inline constexpr int kSingleDigits = 7;

// A unit in the last significant digit the text can keep of a written number (0 for 0).
Rational LastDigitUnit(std::string_view written, int digits = kDoubleDigits);

// How far a written number may lie from the value it stands for: half a unit in the given
// decimal or in the last one it shows, whichever is the smaller, or where the text keeps fewer
// digits (its significant ones), a unit in its last one.
Rational RoundingOf(std::string_view written, int decimals, int digits = kDoubleDigits);

// Whether a written number holds the value within that rounding.
bool WithinRounding(std::string_view written, const Rational& value, int decimals,
                    int digits = kDoubleDigits);

}  // namespace zanbar::sections
