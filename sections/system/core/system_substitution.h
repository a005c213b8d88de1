// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sections/common/core/exact_decimal.h"

namespace zanbar::sections::system {

// A number as the text computed it, where that is within its rounding (one decimal) of the
// exact value; otherwise the exact value rounded. Most texts so keep the numbers they always
// had, and only where the double or single arithmetic cancelled does the exact one show.
std::string Mended(const std::string& computed, const Rational& exact, int digits = kDoubleDigits);

// An answer: the rounding of the exact value to one decimal, halves to even, written as the
// text writes it; the computed text where it is that. Where the text keeps fewer digits than
// one decimal needs, the computed text where it is within their rounding.
std::string Answer(const std::string& computed, const Rational& exact, int digits = kDoubleDigits);

// The numbers of y put into a·x + b·y = c and followed down to x: the y term b·y, its
// negative, the x term c − b·y, and x.
struct SubstitutionNumbers {
  std::string yTerm, minusYTerm, xTerm, x;
};

// One equation a·x + b·y = c as the text writes it, exactly.
struct ExactEquation {
  Rational a, b, c;
};

// The numbers as computed where each follows from the line before it within the rounding of
// both, and else from the exact y; x is the answer for the true x. When x is found by dividing
// the x term by a, the x term is written with as many decimals as make that quotient lie within
// x's rounding: one where it does, more where it does not (1e-17·x = 2e-17, not 0, before
// x = 2). When a = 1 the x term is x.
SubstitutionNumbers MendedSubstitution(const SubstitutionNumbers& computed, int digits,
                                       const ExactEquation& equation, const Rational& y,
                                       const std::string& shownY, bool dividesByA);

// Whether a written dividend divided by the divisor lies within the rounding of the quotient,
// and of the dividend's last digit.
bool Leads(const std::string& dividend, const Rational& divisor, const std::string& quotient,
           int digits = kDoubleDigits);

}  // namespace zanbar::sections::system
