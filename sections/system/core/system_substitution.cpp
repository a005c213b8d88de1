// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_substitution.h"

#include <algorithm>
#include <optional>

#include "entry/core/number_text.h"

namespace zanbar::sections::system {
namespace {

// The values a written number may stand for.
struct Range {
  Rational low, high;
};

Range Around(const std::string& written, int digits) {
  const Rational value = WrittenValue(written), rounding = RoundingOf(written, 1, digits);
  return {value - rounding, value + rounding};
}

Range Times(const Range& range, const Rational& factor) {
  const Rational one = range.low * factor, other = range.high * factor;
  return {std::min(one, other), std::max(one, other)};
}

Range Plus(const Range& range, const Rational& term) {
  return {range.low + term, range.high + term};
}

bool Overlap(const Range& one, const Range& other) {
  return one.low <= other.high && other.low <= one.high;
}

// Whether each number of the substitution follows from the one before it, within the
// rounding of both: b·y from y, its negative, and c plus that negative.
bool TermsFollow(const SubstitutionNumbers& numbers, const std::string& shownY,
                 const ExactEquation& equation, int digits) {
  const Range yTerm = Around(numbers.yTerm, digits),
              minusYTerm = Around(numbers.minusYTerm, digits);
  return Overlap(yTerm, Times(Around(shownY, kDoubleDigits), equation.b)) &&
         Overlap(minusYTerm, Times(yTerm, Rational(-1)));
}

bool XTermFollows(const std::string& xTerm, const std::string& minusYTerm,
                  const ExactEquation& equation, int digits) {
  return Overlap(Around(xTerm, digits), Plus(Around(minusYTerm, digits), equation.c));
}

// The x term that follows from c − b·y and leads to x: the one computed where it does, else the
// exact one with the fewest decimals, from one on, that does.
std::optional<std::string> XTermLeadingTo(const std::string& computed, const Rational& exact,
                                          const std::string& minusYTerm,
                                          const ExactEquation& equation, const std::string& x,
                                          int digits) {
  const auto fits = [&](const std::string& xTerm) {
    return XTermFollows(xTerm, minusYTerm, equation, digits) && Leads(xTerm, equation.a, x, digits);
  };
  if (fits(computed)) return computed;
  // Past a double's smallest decimals more of them change nothing that can be written.
  constexpr int kMostDecimals = 330;
  for (int decimals = 1; decimals <= kMostDecimals; ++decimals) {
    const std::string candidate = WrittenRounded(exact, decimals);
    if (fits(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::string Mended(const std::string& computed, const Rational& exact, int digits) {
  return WithinRounding(computed, exact, 1, digits) ? computed : WrittenRounded(exact, 1);
}

std::string Answer(const std::string& computed, const Rational& exact, int digits) {
  const std::string rounded = WrittenRounded(exact, 1);
  if (computed == rounded) return computed;
  const bool fewerDigits = RoundingOf(computed, 1, digits) > Rational(1, 20);
  return fewerDigits && WithinRounding(computed, exact, 1, digits) ? computed : rounded;
}

bool Leads(const std::string& dividend, const Rational& divisor, const std::string& quotient,
           int digits) {
  if (divisor == 0) return false;
  // The dividend is known to its last digit only; its rounding to decimals is what a reader
  // divides, so it does not count.
  return abs(WrittenValue(dividend) / divisor - WrittenValue(quotient)) <=
         RoundingOf(quotient, 1, digits) + LastDigitUnit(dividend, digits) / abs(divisor);
}

SubstitutionNumbers MendedSubstitution(const SubstitutionNumbers& computed, int digits,
                                       const ExactEquation& equation, const Rational& y,
                                       const std::string& shownY, bool dividesByA) {
  const Rational yTerm = equation.b * y, xTerm = equation.c - yTerm;
  SubstitutionNumbers mended = computed;
  mended.x = Answer(computed.x, xTerm / equation.a, digits);
  // The numbers as computed, where they follow one from another; else each from its exact value.
  for (const bool exactTerms : {false, true}) {
    if (exactTerms) {
      mended.yTerm = WrittenRounded(yTerm, 1);
      mended.minusYTerm = WrittenRounded(-yTerm, 1);
    } else if (!TermsFollow(computed, shownY, equation, digits)) {
      continue;
    }
    if (!dividesByA) {
      mended.xTerm = mended.x;
      if (exactTerms || XTermFollows(mended.xTerm, mended.minusYTerm, equation, digits))
        return mended;
      continue;
    }
    if (auto leading =
            XTermLeadingTo(computed.xTerm, xTerm, mended.minusYTerm, equation, mended.x, digits)) {
      mended.xTerm = *leading;
      return mended;
    }
  }
  mended.xTerm = entry::NumberText(NearestDouble(xTerm));
  return mended;
}

}  // namespace zanbar::sections::system
