// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/core/exact_decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "entry/core/number_text.h"

namespace zanbar::sections {
namespace {

// Reads decimal texts as exact rationals, rounds them and measures how far a written number may
// lie from its true value. WrittenRounded chains RoundedExactly and NearestDouble before the text
// is made, so the only binary step comes after the decimal rounding. WithinRounding compares a
// text with a value against the tolerance from RoundingOf, which weighs the decimals shown against
// the significant digits kept.
Rational PowerOfTen(int exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
  return exponent >= 0 ? Rational(power) : Rational(mpz_class(1), power);
}

// e with 10^e ≤ |value| < 10^(e+1), for a value that is not 0.
int DecimalExponent(const Rational& value) {
  // The value must not be 0: every power of ten is above 0, so the first loop below would not end.
  const Rational magnitude = abs(value);
  const long bits = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 2)) -
                    static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 2));
  // The bit lengths give only an estimate, which the two loops correct. For 1/20 they differ by
  // −4, giving −2, and 0.01 ≤ 0.05 < 0.1 holds at once.
  int exponent = static_cast<int>(std::floor(static_cast<double>(bits) * std::log10(2.0)));
  while (PowerOfTen(exponent) > magnitude) --exponent;
  while (PowerOfTen(exponent + 1) <= magnitude) ++exponent;
  return exponent;
}

// The decimals a written number shows: those after its point, less its power of ten.
int ShownDecimals(std::string_view written) {
  const auto point = written.find('.'), letter = written.find('E');
  const auto mantissaEnd = letter == std::string_view::npos ? written.size() : letter;
  int decimals = point == std::string_view::npos || point > mantissaEnd
                     ? 0
                     : static_cast<int>(mantissaEnd - point - 1);
  // "1.25E-3" has two decimals in its mantissa and shows five in all; "1.5E+18" would go below 0
  // and is held at 0.
  if (letter != std::string_view::npos)
    decimals -= std::atoi(std::string(written.substr(letter + 1)).c_str());
  return std::max(decimals, 0);
}

}  // namespace

Rational WrittenValue(std::string_view written) {
  bool negative = false;
  if (!written.empty() && written.front() == '-') {
    negative = true;
    written.remove_prefix(1);
  }
  // The digits are gathered without the point, and each one after it lowers the exponent: "12.5"
  // becomes 125 with exponent −1.
  std::string digits;
  int exponent = 0;
  bool point = false;
  size_t at = 0;
  for (; at < written.size() && written[at] != 'E'; ++at) {
    if (written[at] == '.') {
      point = true;
    } else {
      digits += written[at];
      if (point) --exponent;
    }
  }
  if (at < written.size()) exponent += std::atoi(std::string(written.substr(at + 1)).c_str());
  if (digits.empty()) throw entry::NumberError();
  // Base 10 has to be named: by default GMP takes a leading zero as octal, and "0.12" arrives here
  // as "012".
  Rational value = Rational(mpz_class(digits, 10)) * PowerOfTen(exponent);
  return negative ? Rational(-value) : value;
}

Rational WrittenValue(double value) { return WrittenValue(entry::NumberText(value)); }

Rational RoundedExactly(const Rational& value, int decimals) {
  const Rational scale = PowerOfTen(decimals);
  const Rational scaled = value * scale;
  mpz_class whole;
  // Floor division keeps the fraction from 0 up to but not including 1 for negative values too, so
  // one test serves both signs.
  mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  const Rational fraction = scaled - Rational(whole);
  const Rational half(1, 2);
  // For −2.5 at no decimals the floor is −3 and the fraction 1/2; −3 is odd, so the result is −2.
  if (fraction > half || (fraction == half && mpz_odd_p(whole.get_mpz_t()))) ++whole;
  return Rational(whole) / scale;
}

double NearestDouble(const Rational& value) {
  if (abs(value) > Rational(std::numeric_limits<double>::max())) throw entry::NumberError();
  const double toward = value.get_d();  // truncated toward zero
  // As the conversion truncates, the nearest double is either this one or its neighbour farther
  // from zero.
  const double away = std::nextafter(toward, value > 0 ? std::numeric_limits<double>::infinity()
                                                       : -std::numeric_limits<double>::infinity());
  // At the top of the range the neighbour is infinite and has no rational value to compare.
  if (!std::isfinite(away)) return toward;
  const Rational towardError = abs(value - Rational(toward));
  const Rational awayError = abs(value - Rational(away));
  // The lowest bit of the pattern is the last bit of the significand, which settles a tie.
  const bool awayEven = (std::bit_cast<std::uint64_t>(away) & 1) == 0;
  return awayError < towardError || (awayError == towardError && awayEven) ? away : toward;
}

std::string WrittenRounded(const Rational& value, int decimals) {
  return entry::NumberText(NearestDouble(RoundedExactly(value, decimals)));
}

Rational LastDigitUnit(std::string_view written, int digits) {
  const Rational shown = WrittenValue(written);
  // Zero has no leading digit, so it must not reach DecimalExponent. For 12.5 and 15 digits the
  // unit is 10^(1 − 14).
  return shown == 0 ? Rational(0) : PowerOfTen(DecimalExponent(shown) - (digits - 1));
}

Rational RoundingOf(std::string_view written, int decimals, int digits) {
  // More decimals make this half unit smaller. "0.33" at 2 decimals allows 0.005, while for
  // "1.5E+18" the 15-digit unit of 10^4 takes over.
  const Rational half = Rational(1, 2) * PowerOfTen(-std::max(decimals, ShownDecimals(written)));
  return std::max(half, LastDigitUnit(written, digits));
}

bool WithinRounding(std::string_view written, const Rational& value, int decimals, int digits) {
  return abs(WrittenValue(written) - value) <= RoundingOf(written, decimals, digits);
}

}  // namespace zanbar::sections
