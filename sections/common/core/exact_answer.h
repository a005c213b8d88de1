// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/core/exact_number.h"

namespace zanbar::sections {

// The exact answer beside the program's rounded one, for a worksheet's list of answers: where a
// teacher's exercise has an answer of 1/3, the program's {0.33} is not the whole of it.

// Whether the numbers written in the program's answer are the exact values, in any order.
bool ShownExactly(std::string_view shown, std::vector<check::Rational> values);

// The exact text of a set, "{1/3}", of a pair, "(1/3 ، 2)", or of a pair in a set.
std::string ExactSet(std::span<const check::Rational> values);
std::string ExactPair(const check::Rational& x, const check::Rational& y);
std::string ExactPairSet(const check::Rational& x, const check::Rational& y);

// The real roots of a·x² + b·x + c = 0 (a not 0) written exactly, "{(5 + √13)/2 ، (5 − √13)/2}";
// empty when there is none. Rational roots come as numbers; `rational` tells which.
struct ExactRoots {
  std::string text;
  std::vector<check::Rational> values;  // the roots when they are rational
  bool rational = false;
};
std::optional<ExactRoots> QuadraticRoots(const check::Rational& a, const check::Rational& b,
                                         const check::Rational& c);

// The box values read exactly; none when one is not a number.
std::optional<std::vector<check::Rational>> ExactBoxes(std::span<const std::string> boxes);

}  // namespace zanbar::sections
