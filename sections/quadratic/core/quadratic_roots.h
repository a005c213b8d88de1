// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/quadratic/core/quadratic_coefficients.h"

namespace zanbar::sections::quadratic {

// b² − 4·a·c; throws NumberError when it overflows. Where b² and 4·a·c both fall below the
// normal range of a double they lose their digits, down to 0 for 1e-170·x² − 5e-170·x +
// 6e-170: then it is taken from the three coefficients scaled by one power of two, which
// changes neither its sign nor the roots.
double Discriminant(const Coefficients& k);

// The two roots of the formula, unrounded: plus = (−b + √D) / 2a and minus = (−b − √D) / 2a.
struct FormulaRoots {
  double plus, minus;
};

// The roots for a ≠ 0 and D ≥ 0, in the formula's order. Where b² dwarfs 4·a·c, −b and ±√D
// nearly cancel in one of them and its digits are lost (x² + 1e17·x + 1e17 would give 0):
// that one is found from the other by the product of the roots, c / a. Throws NumberError
// when the discriminant overflows.
FormulaRoots RootsOf(const Coefficients& k);

}  // namespace zanbar::sections::quadratic
