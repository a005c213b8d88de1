// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zanbar::sections {

// Equations as a textbook writes them, for the worksheet's exercises: «5س − 8 = −13»,
// «س² − 5س + 6 = 0». A term whose coefficient is 0 is left out, a coefficient of 1 is not
// written, a negative one is taken away, and a negative number alone carries the minus sign
// (U+2212), never in brackets.

// A term: its coefficient as typed into its box, and the unknown it multiplies ("س", "س²",
// "ص"; empty for a number alone).
struct Term {
  std::string_view coefficient;
  std::string_view unknown;
};

inline constexpr std::string_view kSquare = "س²";

// A typed number as the textbook writes it: "−8", "2.5"; a text that is not a number as it is.
std::string TextbookNumber(std::string_view typed);

// One side: "5س − 8", "−س + 3ص"; "0" when every term is 0.
std::string TextbookSide(std::span<const Term> terms);

// "left = right", the right side a number as typed.
std::string TextbookEquation(std::span<const Term> left, std::string_view right);

// The ordered pair (x ، y) of two typed numbers.
std::string TextbookPair(std::string_view x, std::string_view y);

}  // namespace zanbar::sections
