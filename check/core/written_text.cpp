// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/written_text.h"

namespace zanbar::check::detail {
namespace {

// Turns parts of a UTF-32 line back into UTF-8. WrittenText maps a token range to character
// indexes and leaves out plain spaces, while WordText keeps every character. Both append through
// AppendUtf8, which picks one to four bytes by the size of the code point: س (U+0633) takes two,
// D8 B3.
void AppendUtf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
  } else if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (character >> 18));
    text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
}

}  // namespace

std::string WrittenText(const std::u32string& text, const Tokens& tokens, size_t begin,
                        size_t end) {
  std::string written;
  if (begin >= end) return written;
  // Token positions count from 1 and end is exclusive, so both drop by 1 to index text. The empty
  // range has returned already, which keeps end - 1 from wrapping.
  const auto first = static_cast<size_t>(tokens[begin].position - 1);
  const auto last = static_cast<size_t>(tokens[end - 1].end - 1);
  for (size_t index = first; index < last && index < text.size(); ++index)
    if (text[index] != U' ') AppendUtf8(written, text[index]);
  return written;
}

std::string WordText(const std::u32string& word) {
  std::string text;
  for (char32_t character : word) AppendUtf8(text, character);
  return text;
}

}  // namespace zanbar::check::detail
