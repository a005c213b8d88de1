// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sections/system/core/system_state.h"

namespace zanbar::sections::system {

// The worked solutions that add the equations so that x drops out, find y, and substitute
// it back into the first equation. Each needs crossing lines and a1 ≠ 0; a value that
// overflows throws NumberError.

// The x terms are opposite (a1 = −a2): the equations are added as they stand.
std::string AddingText(const Coefficients& equations);
// a1 = 1 and a2 < 0: the first equation is multiplied by −a2.
std::string FirstTimesMinusA2Text(const Coefficients& equations);
// Any other crossing lines: the first equation times a2, the second times −a1.
std::string BothMultipliedText(const Coefficients& equations);

}  // namespace zanbar::sections::system
