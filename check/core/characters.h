// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What a character of a pupil's line is, as the notation layer and the tokenizer both ask it.
namespace zanbar::check::detail {

bool IsSpace(char32_t character);
// Vowel marks and the stretching stroke (tatweel) change nothing.
bool IsVowelMark(char32_t character);
bool IsArabicLetter(char32_t character);
bool IsLatinLetter(char32_t character);
// 0 to 9 for a digit of any script the pupils use; -1 for any other character.
int DigitValue(char32_t character);
// One spelling for the letters pupils write in several ways: أ إ آ as ا, ى as ي, ة as ه.
char32_t CommonSpelling(char32_t letter);

}  // namespace zanbar::check::detail
