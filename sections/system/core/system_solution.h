// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sections/common/core/entry_form.h"
#include "sections/system/core/system_state.h"

namespace zanbar::sections::system {

// How the worked solution goes about the system; the first that fits is chosen.
enum class Method {
  EachAloneFirstGivesY,  // a1 = 0, b2 = 0
  EachAloneFirstGivesX,  // b1 = 0, a2 = 0
  Adding,                // a1 = −a2, crossing
  YFromFirstIntoSecond,  // a1 = 0
  YFromSecondIntoFirst,  // a2 = 0
  FirstTimesMinusA2,     // a1 = 1, a2 < 0, crossing
  CoincidentVerdict,     // one line: infinitely many solutions
  ParallelVerdict,       // one line: no solution
  BothMultiplied,        // any other crossing lines
};

// Throws NumberError when a product overflows.
Method ChooseMethod(const Coefficients& equations);

// The worked solution, lines separated by CR LF. Throws NumberError on a zero divisor (a
// second equation of zeros that was not typed as "0" and "0") or an overflow.
std::string SolutionText(const Coefficients& equations);

// "الحل الجبري": checks the equations, reads the six boxes and writes the worked solution
// into the solution window. False when it stopped on a check or its error branch.
bool Solve(entry::FormPort& form, SectionState& state, Ports& ports);

}  // namespace zanbar::sections::system
