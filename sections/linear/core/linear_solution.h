// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sections/common/core/entry_form.h"

namespace zanbar::sections::linear {

// The numbers of a worked solution: a, b, c as typed; c − b, −b and the unknown rounded to
// two decimals, in single precision.
struct OneUnknownValues {
  double a, b, c;
  float cMinusB, minusB, root;
};

// The worked solution's text, lines separated by CR LF.
std::string SolutionText(const OneUnknownValues& values);

// "الحل الجبرى": checks the boxes, solves a·x + b = c and writes the worked solution into the
// solution window. False when it stopped on a check or a conversion.
bool Solve(entry::FormPort& form, Ports& ports);

}  // namespace zanbar::sections::linear
