// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a worked solution back with exact arithmetic, for the soundness tests: each printed
// number is a decimal, and stands for any value within its rounding; an answer is sound when
// the true solution lies within it, a step when the numbers it prints can hold together.
#include <gmpxx.h>

#include <algorithm>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace zanbar::sections::testing {

using Exact = mpq_class;

inline Exact TenTo(long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
  return exponent >= 0 ? Exact(power) : Exact(mpz_class(1), power);
}

// A printed number ("-12.5", "3E-05", "1.5E+18") or a typed one ("4.4e-3"): its exact value
// and the decimals it shows.
struct Printed {
  Exact value;
  long decimals = 0;

  explicit Printed(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const auto letter = text.find_first_of("eE");  // typed boxes write e
    const std::string_view mantissa = text.substr(0, letter);
    const auto point = mantissa.find('.');
    std::string digits(mantissa.substr(0, point));
    if (point != std::string_view::npos) {
      digits += mantissa.substr(point + 1);
      decimals = static_cast<long>(mantissa.size() - point - 1);
    }
    if (letter != std::string_view::npos)
      decimals -= std::stol(std::string(text.substr(letter + 1)));
    value = Exact(mpz_class(digits.empty() ? "0" : digits, 10)) * TenTo(-decimals);
    if (negative) value = -value;
    decimals = std::max(decimals, 0L);
  }
};

// The significant digits a number of double or of single precision is printed with.
inline constexpr int kDouble = 15, kSingle = 7;
// What a number printed without rounding to decimals carries: its digits only.
inline constexpr int kUnrounded = -1;

// A closed range of values.
struct Span {
  Exact low, high;

  bool Meets(const Span& other) const { return low <= other.high && other.low <= high; }
  bool Holds(const Exact& value) const { return low <= value && value <= high; }
};

inline Span Point(const Exact& value) { return {value, value}; }
inline Span operator+(const Span& one, const Span& other) {
  return {one.low + other.low, one.high + other.high};
}
inline Span operator-(const Span& one) { return {-one.high, -one.low}; }
inline Span operator*(const Span& one, const Span& other) {
  const Exact products[] = {one.low * other.low, one.low * other.high, one.high * other.low,
                            one.high * other.high};
  return {*std::min_element(std::begin(products), std::end(products)),
          *std::max_element(std::begin(products), std::end(products))};
}
// Dividing by a range that holds 0 can give anything.
inline Span operator/(const Span& one, const Span& divisor) {
  if (divisor.low <= 0 && divisor.high >= 0) return {Exact(-1) * TenTo(400), TenTo(400)};
  return one * Span{1 / divisor.high, 1 / divisor.low};
}

// A unit in the last digit a precision keeps: a double's fifteenth significant digit; a single
// value passes through a few roundings before its seven digits are printed, so two of its.
inline Exact LastDigits(const Exact& value, int digits) {
  if (value == 0) return 0;
  const Exact magnitude = abs(value);
  long exponent = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) -
                  static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10));
  while (TenTo(exponent) > magnitude) --exponent;
  while (TenTo(exponent + 1) <= magnitude) ++exponent;
  return TenTo(exponent - (digits - 1)) * (digits == kSingle ? 2 : 1);
}

// The values a printed number stands for: within half a unit of the decimals it was rounded to
// (or shows, when more), and beyond that its last digits, which the value it was rounded from
// carried.
inline Span Within(std::string_view text, int roundedTo, int digits = kDouble) {
  const Printed printed(text);
  Exact spread = LastDigits(printed.value, digits);
  if (roundedTo != kUnrounded)
    spread += Exact(1, 2) * TenTo(-std::max<long>(roundedTo, printed.decimals));
  return {printed.value - spread, printed.value + spread};
}

// The numbers of a line, in order (the digits of "س2" are read too; take the part after it).
inline std::vector<std::string> NumbersIn(std::string_view line) {
  static const std::regex number(R"(-?\d+(\.\d+)?(E[+-]\d+)?)");
  std::vector<std::string> numbers;
  const std::string text(line);
  for (auto match = std::sregex_iterator(text.begin(), text.end(), number);
       match != std::sregex_iterator(); ++match)
    numbers.push_back(match->str());
  return numbers;
}

// The part of a line after the last occurrence of a marker (empty when it has none).
inline std::string After(std::string_view line, std::string_view marker) {
  const auto at = line.rfind(marker);
  return at == std::string_view::npos ? std::string()
                                      : std::string(line.substr(at + marker.size()));
}

// The first number after the last occurrence of a marker.
inline std::string NumberAfter(std::string_view line, std::string_view marker) {
  const auto numbers = NumbersIn(After(line, marker));
  return numbers.empty() ? std::string("?") : numbers.front();
}

inline Exact ValueOf(std::string_view text) { return Printed(text).value; }

// Box texts as pupils and teachers type them: half school-sized (whole numbers, tenths,
// hundredths), half three significant digits from 1e-18 to 1e18, all of one size in a
// problem or each its own; one in ten a zero, typed "0" or "-0".
class ProblemMaker {
 public:
  explicit ProblemMaker(unsigned seed) : random_(seed) {}

  std::vector<std::string> Boxes(int count) {
    const unsigned kind = random_() % 4;  // 0, 1: school; 2: one size; 3: each its own
    const int power = Between(-18, 18);
    std::vector<std::string> boxes;
    for (int i = 0; i < count; ++i) boxes.push_back(Box(kind, power));
    return boxes;
  }

  int Between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<unsigned>(high - low + 1));
  }

 private:
  std::string Box(unsigned kind, int power) {
    if (random_() % 10 == 0) return random_() % 2 ? "0" : "-0";
    if (kind < 2) {
      const unsigned form = random_() % 10;
      if (form < 5) return std::to_string(Between(-12, 12));
      return Decimal(Between(-999, 999), form < 9 ? 1 : 2);
    }
    const int exponent = (kind == 2 ? power : Between(-18, 18)) + Between(-1, 1);
    const int digits = Between(100, 999);
    return std::string(random_() % 2 ? "-" : "") + std::to_string(digits / 100) + "." +
           std::to_string(digits % 100 / 10) + std::to_string(digits % 10) + "e" +
           std::to_string(exponent);
  }

  // hundredths / 10^(2 − decimals) written with the given decimals: "-4.7", "0.05"
  static std::string Decimal(int units, int decimals) {
    const int scale = decimals == 1 ? 10 : 100;
    if (decimals == 1) units /= 10;
    const std::string sign = units < 0 ? "-" : "";
    units = std::abs(units);
    std::string fraction = std::to_string(units % scale);
    fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
    return sign + std::to_string(units / scale) + "." + fraction;
  }

  std::mt19937 random_;
};

}  // namespace zanbar::sections::testing
