// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/characters.h"

namespace zanbar::check::detail {

// Besides blanks, tabs and line ends, this takes in the no-break space (0xA0), the byte order mark
// and the invisible direction marks, so a mark pasted along with right-to-left text counts as a
// space.
bool IsSpace(char32_t character) {
  return character == U' ' || character == U'\t' || character == U'\r' || character == U'\n' ||
         character == 0xA0 || character == 0xFEFF || character == 0x061C ||
         (character >= 0x2000 && character <= 0x200F) ||
         (character >= 0x2028 && character <= 0x202F) ||
         (character >= 0x2066 && character <= 0x2069);
}

// None of these is also an IsArabicLetter: tatweel (0x0640) falls in the gap between that test's
// first two ranges, and 0x0670 comes just before its third.
bool IsVowelMark(char32_t character) {
  return (character >= 0x064B && character <= 0x065F) || character == 0x0670 || character == 0x0640;
}

bool IsArabicLetter(char32_t character) {
  return (character >= 0x0621 && character <= 0x063A) ||
         (character >= 0x0641 && character <= 0x064A) ||
         (character >= 0x0671 && character <= 0x06D3) ||
         (character >= 0x06FA && character <= 0x06FC);
}

bool IsLatinLetter(char32_t character) {
  return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

// Each script's ten digits stand in order, so subtracting its zero gives the value: 0x0665 -
// 0x0660 is 5.
int DigitValue(char32_t character) {
  if (character >= U'0' && character <= U'9') return static_cast<int>(character - U'0');
  if (character >= 0x0660 && character <= 0x0669) return static_cast<int>(character - 0x0660);
  if (character >= 0x06F0 && character <= 0x06F9) return static_cast<int>(character - 0x06F0);
  return -1;
}

// No returned letter is itself a case above the default, so applying this twice changes nothing
// more.
char32_t CommonSpelling(char32_t letter) {
  switch (letter) {
    case U'أ':
    case U'إ':
    case U'آ':
    case 0x0671:
      return U'ا';
    case U'ى':
    case 0x06CC:
      return U'ي';
    case U'ة':
      return U'ه';
    case 0x06A9:
      return U'ك';
    default:
      return letter;
  }
}

}  // namespace zanbar::check::detail
