// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/common/core/entry_form.h"
#include "sections/system/core/system_state.h"

namespace zanbar::sections::system {

// " الحل البياني": draws both lines in the pen colour, warns of what the sheet cannot hold,
// writes the intersection or the verdict into the solution-set box and keeps the
// intersection for the projections. Enables the projections button once the equations pass
// their checks. False when it stopped on a check or its error branch.
bool DrawGraph(entry::FormPort& form, SectionState& state, Ports& ports);

// "اظهار مساقط الحل": the projections of the kept intersection, then the button is disabled
// whatever they did. False when they were refused or failed.
bool DrawProjections(entry::FormPort& form, const SectionState& state, Ports& ports);

// Dashed lines from the kept intersection to both axes in the palette colour, when the
// equations in the boxes and the kept coefficients still make one crossing point.
bool DrawProjectionLines(const entry::FormPort& form, const SectionState& state, Ports& ports,
                         int paletteColour);

}  // namespace zanbar::sections::system
