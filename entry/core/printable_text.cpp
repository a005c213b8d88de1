// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/core/printable_text.h"

#include <cstdint>

namespace zanbar::entry {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The lead bytes of UTF-8's longer sequences, each with its length and the code points it may
// carry (a smaller one is an overlong form).
struct SequenceShape {
  std::uint8_t firstLead, lastLead;
  std::size_t length;
  std::uint32_t low, high;
};
constexpr SequenceShape kShapes[] = {
    {0xC2, 0xDF, 2, 0x80, 0x7FF},
    {0xE0, 0xEF, 3, 0x800, 0xFFFF},
    {0xF0, 0xF4, 4, 0x10000, 0x10FFFF},
};

// The length of the valid UTF-8 sequence at the start of text, or 0.
std::size_t SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  if (byte(0) < 0x80) return 1;
  for (const SequenceShape& shape : kShapes) {
    if (byte(0) < shape.firstLead || byte(0) > shape.lastLead) continue;
    if (text.size() < shape.length) return 0;
    std::uint32_t point = byte(0) & (0x7F >> shape.length);
    for (std::size_t i = 1; i < shape.length; ++i) {
      if ((byte(i) & 0xC0) != 0x80) return 0;
      point = (point << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point >= shape.low && point <= shape.high && !surrogate ? shape.length : 0;
  }
  return 0;
}

void AppendEscaped(std::string& out, std::string_view bytes) {
  constexpr char kHex[] = "0123456789abcdef";
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
}

bool IsControl(std::string_view sequence) {
  const auto lead = static_cast<std::uint8_t>(sequence[0]);
  if (sequence.size() == 1) return lead < 0x20 || lead == 0x7F;
  // U+0080 to U+009F, the C1 controls, some terminals' escape sequences among them.
  return sequence.size() == 2 && lead == 0xC2 && static_cast<std::uint8_t>(sequence[1]) < 0xA0;
}

std::string Printable(std::string_view text, bool keepLineEnds) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = SequenceLength(text);
    if (length == 0) {
      out += kReplacement;
      text.remove_prefix(1);
      continue;
    }
    const std::string_view sequence = text.substr(0, length);
    const bool kept = keepLineEnds && (sequence == "\n" || sequence == "\t");
    if (IsControl(sequence) && !kept)
      AppendEscaped(out, sequence);
    else
      out += sequence;
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace

std::string PrintableText(std::string_view text) { return Printable(text, false); }

std::string PrintableLines(std::string_view text) { return Printable(text, true); }

}  // namespace zanbar::entry
