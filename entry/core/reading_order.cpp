// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/core/reading_order.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zanbar::entry {
namespace {

constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kRightToLeftIsolate = "\u2067";
constexpr std::string_view kPopIsolate = "\u2069";
constexpr std::string_view kArabicDecimalPoint = "\u066B";
constexpr std::string_view kThinSpace = "\u2009";
constexpr char32_t kArabicComma = U'\u060C';
constexpr char32_t kArabicPercent = U'\u066A';
constexpr std::string_view kArabicPercentBytes = "\u066A";

// One code point read from UTF-8; a byte that starts no valid sequence is read alone, so any
// text, however broken, passes through unchanged.
struct CodePoint {
  char32_t value = 0;
  size_t length = 1;
};

CodePoint Decode(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) return {lead, 1};
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07;
  } else {
    return {0xFFFD, 1};
  }
  if (at + length > text.size()) return {0xFFFD, 1};
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
    value = (value << 6) | (next & 0x3F);
  }
  return {value, length};
}

// The value of a digit of any kind the pupil may type, or nothing.
std::optional<int> DigitValue(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'\u0660' && c <= U'\u0669') return static_cast<int>(c - U'\u0660');
  if (c >= U'\u06F0' && c <= U'\u06F9') return static_cast<int>(c - U'\u06F0');
  return std::nullopt;
}

bool IsDecimalPoint(char32_t c) { return c == U'.' || c == U'\u066B'; }
bool IsSign(char32_t c) { return c == U'+' || c == U'-' || c == U'\u2212'; }
bool IsIsolateMark(char32_t c) { return c >= U'\u2066' && c <= U'\u2069'; }

// Whether a character ends an operand, so that a '+' or '-' after it is an operator between
// two terms rather than the sign of the number that follows.
bool EndsOperand(char32_t c) {
  if (DigitValue(c) || IsDecimalPoint(c)) return true;
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  if (c == U')' || c == U']' || c == U'}') return true;
  if (c == U'\u00B2' || c == U'\u00B3' || c == U'\u00B9' || (c >= U'\u2070' && c <= U'\u209F'))
    return true;
  // Arabic letters and their marks (the comma, semicolon and question mark are not letters).
  return (c >= U'\u0620' && c <= U'\u065F') || (c >= U'\u066E' && c <= U'\u06D3');
}

// The text read as code points, with the isolate marks left out.
class Reader {
 public:
  explicit Reader(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
      const CodePoint point = Decode(text, at);
      if (!IsIsolateMark(point.value))
        points_.push_back({text.substr(at, point.length), point.value});
      at += point.length;
    }
  }

  size_t size() const { return points_.size(); }
  char32_t At(size_t i) const { return i < points_.size() ? points_[i].value : 0; }
  std::string_view Bytes(size_t i) const { return points_[i].bytes; }
  bool IsDigit(size_t i) const { return i < points_.size() && DigitValue(points_[i].value); }

  // The end of the run of digits starting at i.
  size_t DigitsEnd(size_t i) const {
    while (IsDigit(i)) ++i;
    return i;
  }

 private:
  struct Point {
    std::string_view bytes;
    char32_t value;
  };
  std::vector<Point> points_;
};

// Where the number without its sign that starts at i ends: digits[.digits][E[sign]digits] or
// .digits[E[sign]digits]; i itself when no number starts there. A point that no digit follows
// ends a sentence, not a number.
size_t UnsignedNumberEnd(const Reader& text, size_t i) {
  size_t end = text.DigitsEnd(i);
  if (IsDecimalPoint(text.At(end)) && text.IsDigit(end + 1)) end = text.DigitsEnd(end + 1);
  if (end == i) return i;
  if (text.At(end) == U'E' || text.At(end) == U'e') {
    const size_t exponent = IsSign(text.At(end + 1)) ? end + 2 : end + 1;
    if (text.IsDigit(exponent)) end = text.DigitsEnd(exponent);
  }
  return end;
}

// One character as shown: a digit or decimal point in the kind asked for, the rest as it is.
void AppendShown(std::string& out, char32_t c, std::string_view bytes, Digits digits) {
  if (const auto value = DigitValue(c)) {
    if (digits == Digits::Western) {
      out += static_cast<char>('0' + *value);
    } else {
      // U+0660 + value in UTF-8: D9 A0 … D9 A9.
      out += '\xD9';
      out += static_cast<char>(0xA0 + *value);
    }
  } else if (IsDecimalPoint(c)) {
    out += digits == Digits::Western ? std::string_view(".") : kArabicDecimalPoint;
  } else {
    out += bytes;
  }
}

void AppendShown(std::string& out, const Reader& text, size_t from, size_t to, Digits digits) {
  for (size_t i = from; i < to; ++i) AppendShown(out, text.At(i), text.Bytes(i), digits);
}

// An exponent's sign: after the letter E or e that follows a digit or a decimal point, before a
// digit.
bool IsExponentSign(const std::vector<char32_t>& text, size_t i) {
  if (i < 2 || i + 1 >= text.size() || !IsSign(text[i]) || !DigitValue(text[i + 1])) return false;
  if (text[i - 1] != U'E' && text[i - 1] != U'e') return false;
  return DigitValue(text[i - 2]) || IsDecimalPoint(text[i - 2]);
}

}  // namespace

std::string ForTypingBox(std::string_view typed, Digits digits) {
  std::vector<std::string_view> bytes;
  std::vector<char32_t> points;
  for (size_t at = 0; at < typed.size();) {
    const CodePoint point = Decode(typed, at);
    // A byte that starts no character is shown as the replacement character, as a box would
    // show it, so that no character can form from the bytes around a mark dropped.
    const bool broken = point.value == U'\uFFFD' && point.length == 1;
    if (point.value != U'\u200E') {
      bytes.push_back(broken ? std::string_view("\uFFFD") : typed.substr(at, point.length));
      points.push_back(point.value);
    }
    at += point.length;
  }
  std::string out;
  out.reserve(typed.size() + 8);
  for (size_t i = 0; i < points.size(); ++i) {
    AppendShown(out, points[i], bytes[i], digits);
    if (digits == Digits::ArabicIndic && IsExponentSign(points, i)) out += LeftToRightMark;
  }
  return out;
}

std::string ForDisplay(std::string_view original, Digits digits) {
  const Reader text(original);
  std::string out;
  out.reserve(original.size() + original.size() / 2);
  for (size_t i = 0; i < text.size();) {
    const bool signStarts = IsSign(text.At(i)) && (i == 0 || !EndsOperand(text.At(i - 1)));
    const size_t start = signStarts ? i + 1 : i;
    const size_t end = UnsignedNumberEnd(text, start);
    if (end == start) {
      out += text.Bytes(i);
      // A comma against the number after it would read as its decimal point: a thin space
      // sets it apart.
      if (text.At(i) == kArabicComma) {
        const size_t next = IsSign(text.At(i + 1)) ? i + 2 : i + 1;
        if (UnsignedNumberEnd(text, next) != next) out += kThinSpace;
      }
      ++i;
      continue;
    }
    // A percent sign belongs to its number: in 0–9 it stays on the number's right, as such
    // numbers read in Arabic texts; in ٠–٩ it is the Arabic one, after the number in reading
    // order, on its left.
    const bool percent = text.At(end) == U'%' || text.At(end) == kArabicPercent;
    if (signStarts) out.append(kRightToLeftIsolate).append(text.Bytes(i));
    out += kLeftToRightIsolate;
    AppendShown(out, text, start, end, digits);
    if (percent && digits == Digits::Western) out += '%';
    out += kPopIsolate;
    if (percent && digits == Digits::ArabicIndic) out += kArabicPercentBytes;
    if (signStarts) out += kPopIsolate;
    i = percent ? end + 1 : end;
  }
  return out;
}

}  // namespace zanbar::entry
