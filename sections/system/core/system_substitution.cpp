// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_substitution.h"

#include "entry/core/number_text.h"

namespace zanbar::sections::system {

std::string Mended(const std::string& computed, const Rational& exact, int digits) {
  return WithinRounding(computed, exact, 1, digits) ? computed : WrittenRounded(exact, 1);
}

bool Leads(const std::string& dividend, const Rational& divisor, const std::string& quotient,
           int digits) {
  if (divisor == 0) return false;
  return abs(WrittenValue(dividend) / divisor - WrittenValue(quotient)) <=
         RoundingOf(quotient, 1, digits);
}

namespace {

// The x term written with the fewest decimals, from one on, whose quotient by a leads to x.
std::string XTermLeadingTo(const std::string& written, const Rational& exact, const Rational& a,
                           const std::string& x, int digits) {
  if (Leads(written, a, x, digits)) return written;
  // Past a double's smallest decimals more of them change nothing that can be written.
  constexpr int kMostDecimals = 330;
  for (int decimals = 1; decimals <= kMostDecimals; ++decimals) {
    const std::string candidate = WrittenRounded(exact, decimals);
    if (Leads(candidate, a, x, digits)) return candidate;
  }
  return entry::NumberText(NearestDouble(exact));
}

}  // namespace

SubstitutionNumbers MendedSubstitution(const SubstitutionNumbers& computed, int digits,
                                       const ExactEquation& equation, const Rational& y,
                                       bool dividesByA) {
  const Rational yTerm = equation.b * y, xTerm = equation.c - yTerm;
  SubstitutionNumbers mended;
  mended.yTerm = Mended(computed.yTerm, yTerm, digits);
  mended.minusYTerm = Mended(computed.minusYTerm, -yTerm, digits);
  mended.x = Mended(computed.x, xTerm / equation.a, digits);
  mended.xTerm = dividesByA ? XTermLeadingTo(Mended(computed.xTerm, xTerm, digits), xTerm,
                                             equation.a, mended.x, digits)
                            : mended.x;
  return mended;
}

}  // namespace zanbar::sections::system
