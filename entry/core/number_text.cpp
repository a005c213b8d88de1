// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zanbar::entry {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal exponents are capped here: far beyond any double, and far from the limits of the
// integer type, so a long exponent can neither overflow nor wrap around.
constexpr long long kExponentCap = 1'000'000'000'000LL;

// The exponent of a text of digits with an optional sign, saturated at the cap.
long long CappedExponent(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  long long exponent = 0;
  for (char c : text) exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
  return negative ? -exponent : exponent;
}

// Whether a number that is out of a double's range, digits[.digits][e[+-]digits] without
// its sign, is too large (rather than too small): its first significant digit stands at
// 10^0 or above. A mantissa without a significant digit is zero, never too large.
bool BeyondLargest(std::string_view number) {
  long long exponent = 0;
  if (auto letter = number.find_first_of("eE"); letter != std::string_view::npos) {
    exponent = CappedExponent(number.substr(letter + 1));
    number = number.substr(0, letter);
  }
  const auto first = number.find_first_of("123456789");
  if (first == std::string_view::npos) return false;
  const auto point = std::min(number.find('.'), number.size());
  // The power of ten of the first significant digit, before the exponent.
  const auto place = first < point ? static_cast<long long>(point - first) - 1
                                   : -static_cast<long long>(first - point);
  return exponent + place >= 0;
}

// Parses a number already known to match the grammar [+-]digits[.digits][e[+-]digits].
// Values too small for a double become zero; values too large fail.
double ConvertChecked(std::string_view number) {
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // from_chars reports both overflow and underflow.
    if (BeyondLargest(number)) throw NumberError();
    value = 0.0;
  } else if (error != std::errc() || end != number.data() + number.size()) {
    throw NumberError();
  }
  return negative ? -value : value;
}

// Length of the longest prefix of text that is [+-]digits[.digits][(e|E)[+-]digits],
// with at least one mantissa digit; 0 when there is none.
size_t NumberPrefix(std::string_view text, std::string_view exponentLetters) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && exponentLetters.find(text[i]) != std::string_view::npos) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const size_t expStart = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j > expStart) i = j;
  }
  return i;
}

template <typename Real>
std::string GeneralText(Real value, int precision) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return value < 0 ? "-1.#INF" : "1.#INF";
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, precision - 1);
  std::string_view sci(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
  std::string out;
  if (sci.front() == '-') {
    out += '-';
    sci.remove_prefix(1);
  }
  const auto letter = sci.find('e');
  int exponent = 0;
  std::from_chars(sci.data() + letter + 1 + (sci[letter + 1] == '+' ? 1 : 0),
                  sci.data() + sci.size(), exponent);
  std::string digits;
  for (char c : sci.substr(0, letter))
    if (IsDigit(c)) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  if (exponent >= precision || exponent < -4) {
    out += digits.front();
    if (digits.size() > 1) out.append(".").append(digits, 1);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (exponent < 0) {
    out.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
  } else {
    const auto whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out.append(digits).append(whole - digits.size(), '0');
    } else {
      out.append(digits, 0, whole).append(".").append(digits, whole);
    }
  }
  return out;
}

double Scale(int decimals) { return decimals == 1 ? 10.0 : std::pow(10.0, decimals); }

}  // namespace

std::string WesternDigits(std::string_view text) {
  std::string western;
  western.reserve(text.size());
  for (size_t index = 0; index < text.size(); ++index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    const auto next = index + 1 < text.size() ? static_cast<unsigned char>(text[index + 1]) : 0;
    if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) {  // U+0660–U+0669
      western += static_cast<char>('0' + (next - 0xA0));
      ++index;
    } else if (lead == 0xDB && next >= 0xB0 && next <= 0xB9) {  // U+06F0–U+06F9
      western += static_cast<char>('0' + (next - 0xB0));
      ++index;
    } else if (lead == 0xD9 && next == 0xAB) {  // U+066B, the decimal separator
      western += '.';
      ++index;
    } else {
      western += text[index];
    }
  }
  return western;
}

double ParseNumber(std::string_view typed) {
  const std::string western = WesternDigits(typed);
  std::string_view text = western;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty() || NumberPrefix(text, "eE") != text.size()) throw NumberError();
  return ConvertChecked(text);
}

double LeadingNumber(std::string_view text) {
  std::string compact;
  for (char c : WesternDigits(text))
    if (c != ' ' && c != '\t' && c != '\n') compact += c;
  const size_t length = NumberPrefix(compact, "eEdD");
  if (length == 0) return 0.0;
  std::string number = compact.substr(0, length);
  for (char& c : number)
    if (c == 'd' || c == 'D') c = 'E';
  try {
    return ConvertChecked(number);
  } catch (const NumberError&) {
    return number.front() == '-' ? -HUGE_VAL : HUGE_VAL;
  }
}

double RoundTo(double value, int decimals) {
  const double scale = Scale(decimals);
  const double product = value * scale;
  // A value this large has no decimals left to round.
  if (!std::isfinite(product)) return value;
  return std::nearbyint(product) / scale;
}

float RoundTo(float value, int decimals) {
  return static_cast<float>(RoundTo(static_cast<double>(value), decimals));
}

std::string NumberText(double value) { return GeneralText(value, 15); }
std::string NumberText(float value) { return GeneralText(value, 7); }

float StoreSingle(double value) {
  const auto single = static_cast<float>(value);
  if (!std::isfinite(single)) throw NumberError();
  return single;
}

float StoreSingleNormal(double value) {
  const float single = StoreSingle(value);
  if (value != 0 && std::abs(single) < std::numeric_limits<float>::min()) throw NumberError();
  return single;
}

double CheckedDouble(double value) {
  if (!std::isfinite(value)) throw NumberError();
  return value;
}

}  // namespace zanbar::entry
