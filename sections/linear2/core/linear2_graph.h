// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/core/sheet_port.h"
#include "sections/common/core/entry_form.h"

namespace zanbar::sections::linear2 {

// " الحل البيانى": wipes the sheet and draws the line a·x + b·y = c across it, from x = −8 to
// x = 8 (horizontal for a = 0, vertical for b = 0). The projections button follows: on after
// a horizontal or a general line, off after a vertical one. False when it stopped on a check
// or a conversion.
bool DrawGraph(entry::FormPort& form, Ports& ports);

// "اظهار مساقط الحل": turns its own button off, then draws the dashed light-cyan projections
// of the line's point at the assumed x. False when nothing could be drawn.
bool DrawProjections(entry::FormPort& form, Ports& ports);

// The two projection segments of the point of the line at the assumed x: down (or up) to the
// x axis and across to the y axis, in the palette colour given, at pen width 1 and the style
// given, over what the sheet already shows. False when the boxes give no such point.
bool DrawProjectionLines(entry::FormPort& form, Ports& ports, int paletteIndex,
                         graph::LineStyle style);

}  // namespace zanbar::sections::linear2
