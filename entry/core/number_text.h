// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zanbar::entry {

// The text of an empty coefficient box: exactly one space.
inline constexpr std::string_view BlankMark = " ";

// Thrown inside a handler when a text is not a number or a value leaves its range;
// the handler's top catches it and shows its own fixed message.
class NumberError : public std::runtime_error {
 public:
  NumberError() : std::runtime_error("number conversion or overflow") {}
};

// The text with Arabic-Indic digits (٠–٩), their Persian forms (۰–۹) and the Arabic decimal
// separator (٫) written as 0–9 and '.'; every other byte as it was.
std::string WesternDigits(std::string_view text);

// Strict conversion of a whole text (spaces around it ignored; Arabic-Indic digits read as the
// digits they are); throws NumberError.
double ParseNumber(std::string_view typed);

// Lenient reading of the number a text starts with; never fails, 0 when no digit.
double LeadingNumber(std::string_view text);

// Rounds to n decimals, halfway cases to even; the result keeps the input's precision.
double RoundTo(double value, int decimals);
float RoundTo(float value, int decimals);

// General-format text: 15 significant digits for doubles, 7 for singles.
std::string NumberText(double value);
std::string NumberText(float value);

// Stores a value in single precision; throws NumberError when it leaves that range.
float StoreSingle(double value);

// As StoreSingle, and a non-zero value below single precision's normal range throws too: it
// would keep few of its digits, or none (c − b of 3e-50 and 1e-50 becomes 0).
float StoreSingleNormal(double value);

// Checks that a double-precision result stayed in range; throws NumberError otherwise.
double CheckedDouble(double value);

}  // namespace zanbar::entry
