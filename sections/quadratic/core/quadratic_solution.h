// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sections/common/core/entry_form.h"
#include "sections/quadratic/core/quadratic_coefficients.h"

namespace zanbar::sections::quadratic {

// The single line the solution window shows when the parabola misses the x axis.
inline constexpr std::string_view kNoRealRoot =
    "حيث أن المنحنى لا يقطع محور السينات لذلك فان مجموعة حل هذه المعادلة مجموعة خالية ";

// The eight worked solutions, lines separated by CR LF. root1 and root2 are the roots of the
// quadratic formula rounded to one decimal. Values a text divides out are checked and throw
// NumberError when they overflow.
std::string TwoRootsOfMonic(const Coefficients& coefficients, double root1, double root2);  // a = 1
std::string EqualRoots(const Coefficients& coefficients, double root1,
                       double root2);  // root1 = root2
std::string DividedByA(const Coefficients& coefficients, double root1, double root2);  // a ≠ 0, 1
std::string SquareEqualsConstant(const Coefficients& coefficients);       // a ≠ 1, b = 0
std::string MonicSquareEqualsConstant(const Coefficients& coefficients);  // a = 1, b = 0
std::string CommonFactorX(const Coefficients& coefficients);              // a ≠ 1, c = 0
std::string MonicCommonFactorX(const Coefficients& coefficients);         // a = 1, c = 0
std::string SquareIsZero(const Coefficients& coefficients);               // b = c = 0

// "الحل الجبري": solves by the quadratic formula and writes the worked solution into the
// solution window; with no real root it says so there and writes the empty set into the
// result box. False when it stopped on a check or its error branch.
bool Solve(entry::FormPort& form, Ports& ports);

}  // namespace zanbar::sections::quadratic
