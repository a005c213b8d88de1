// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "graph/core/sheet_port.h"
#include "sections/common/core/entry_form.h"
#include "sections/quadratic/core/quadratic_coefficients.h"

namespace zanbar::sections::quadratic {

// The parabola y = a·x² + b·x + c as thin dots for x from −11 to 11, a thousandth apart; the
// step is added to the running x, as the pupil's sheet always had it (22 001 dots). The dots
// take single-precision sheet coordinates: one that leaves that range throws NumberError,
// and the dots drawn before it stay.
void PlotParabola(graph::SheetPort& sheet, const Coefficients& coefficients);

// The solution set as the result box shows it, for a ≠ 0 and a non-negative discriminant.
std::string GraphSolutionSetText(const Coefficients& coefficients);

// "الحل البياني": draws the parabola on a cleared sheet, warns when its turning point lies
// off the grid, and writes the solution set into the result box. False when it stopped on a
// check or its error branch.
bool DrawGraph(entry::FormPort& form, Ports& ports);

}  // namespace zanbar::sections::quadratic
