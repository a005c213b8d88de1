// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zanbar::entry {

// Which digits the pupil reads: 0–9, or the Arabic-Indic ٠–٩ (with ٫ as the decimal point).
enum class Digits { Western, ArabicIndic };

// The text as it is shown: every number (its sign, digits, decimal point and exponent) made
// one unit in Arabic reading order, whatever stands around it. An unsigned number is kept in
// a left-to-right isolate, so a comma between two numbers can never join them into one; a
// signed number is a right-to-left isolate holding its sign and then that unit, so the sign
// stands before the number in reading order, on its right. A pair or a set, in the program's
// right-to-left lines, then reads from the right, first element first, each element whole.
// An Arabic comma right against the number after it gets a thin space after it, so "{3،2}"
// cannot read as 3.2. The digits of either kind are written in the kind asked for. Isolate marks
// already in the text are dropped first, so showing a shown text again gives the same text. Stored
// texts never pass through here: only what is shown does.
std::string ForDisplay(std::string_view original, Digits digits);

// A box the pupil types into, as it shows what was typed: each character in its place, the digits
// and decimal point in the kind asked for. Arabic-Indic digits are right to left of their own, so
// an exponent's sign between the letter E and them would stand on the number's right, away from
// its exponent: a left-to-right mark after the sign keeps it there, "-١٫٥E+٣" reading as
// "١٫٥E+٣-", as the preview shows it. Marks that the digits no longer need are dropped, and a
// byte that starts no character becomes U+FFFD.
std::string ForTypingBox(std::string_view typed, Digits digits);

// The zero-width left-to-right mark that ForTypingBox puts into a box's text.
inline constexpr std::string_view LeftToRightMark = "\u200E";

}  // namespace zanbar::entry
