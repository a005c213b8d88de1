// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/exact_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "entry/core/number_text.h"

namespace zanbar::check {
namespace {

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// The exponent must not be negative: the cast would turn it into a huge power.
Rational PowerOfTen(int exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return Rational(power);
}

}  // namespace

// "-1.50" gathers the digits 150 with 2 decimals, giving 150/100, reduced to 3/2 and negated. ".5"
// and "5." are accepted; a second point, a sign alone or an empty text gives nullopt.
std::optional<Rational> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::string digits;
  int decimals = 0;
  bool point = false;
  for (char character : text) {
    if (character == '.' && !point) {
      point = true;
    } else if (IsDigit(character)) {
      digits += character;
      if (point) ++decimals;
    } else {
      return std::nullopt;
    }
  }
  if (digits.empty()) return std::nullopt;
  // Base 10 is named because GMP's default base reads a leading zero as octal. Building from two
  // integers does not reduce the fraction, and GMP's arithmetic and comparisons need it reduced.
  Rational value(mpz_class(digits, 10), PowerOfTen(decimals).get_num());
  value.canonicalize();
  return negative ? Rational(-value) : value;
}

Rational BoxValue(std::string_view typed) {
  const std::string western = entry::WesternDigits(typed);
  // This view points into `western`, which must live as long as it is used.
  const std::string_view text = western;
  size_t first = text.find_first_not_of(' ');
  size_t last = text.find_last_not_of(' ');
  if (first != std::string_view::npos) {
    if (auto exact = ParseDecimal(text.substr(first, last - first + 1))) return *exact;
  }
  // Whatever else the section accepts (an exponent, say) is read as the section reads it.
  return Rational(entry::ParseNumber(text));
}

// One decimal gives 1/20; -6, the count for "1.5E+07", gives 500000.
Rational HalfUnit(int decimals) {
  if (decimals >= 0) return Rational(1, 2) / PowerOfTen(decimals);
  return Rational(PowerOfTen(-decimals)) / 2;
}

namespace {

// A reason shows at most fifteen digits, as the program's own texts do: a longer number is
// given to fifteen significant digits.
constexpr size_t kMostDigits = 15;

// Signs, points and the fraction stroke are not counted, so a fraction's numerator and denominator
// share the one limit.
size_t DigitsIn(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char character) {
    return character >= '0' && character <= '9';
  }));
}

std::string WithinFifteenDigits(std::string text, double value) {
  if (DigitsIn(text) <= kMostDigits) return text;
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

std::string ExactText(const Rational& value) {
  if (value.get_den() == 1) return value.get_num().get_str();
  // A terminating decimal has a denominator of twos and fives only.
  mpz_class rest = value.get_den();
  // For 3/40 the denominator gives three twos and one five, so three decimals are enough and
  // nothing but 1 is left over.
  int twos = 0, fives = 0;
  while (mpz_divisible_ui_p(rest.get_mpz_t(), 2)) rest /= 2, ++twos;
  while (mpz_divisible_ui_p(rest.get_mpz_t(), 5)) rest /= 5, ++fives;
  const int decimals = std::max(twos, fives);
  // 7/3 leaves a 3 and stays a fraction, as does a decimal that would need more than nine places.
  if (rest != 1 || decimals > 9) return value.get_num().get_str() + "/" + value.get_den().get_str();
  // The power of ten cancels the whole denominator, so the numerator alone holds the digits. 3/40
  // becomes 75, is padded to 0075 and, with the point put in, reads 0.075. The sign is left for
  // the end so that it does not upset the padding.
  const Rational scaled = abs(value) * PowerOfTen(decimals);
  std::string digits = scaled.get_num().get_str();
  if (digits.size() <= static_cast<size_t>(decimals))
    digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
  digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
  return (value < 0 ? "-" : "") + digits;
}

}  // namespace

std::string NumberText(const Rational& value) { return ExactText(value); }

std::string ReasonNumber(const Rational& value) {
  return WithinFifteenDigits(ExactText(value), value.get_d());
}

// Rounds to two decimals and drops the zeros at the end: 2.50 becomes "2.5". The point stops the
// loop, so 100.00 becomes "100" and not "1".
std::string ApproximateText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  // A small negative such as -0.001 rounds to "-0.00", which the trimming leaves as "-0".
  if (text == "-0") text = "0";
  return WithinFifteenDigits(text, value);
}

}  // namespace zanbar::check
