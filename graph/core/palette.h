// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/core/form_design.h"

namespace zanbar::graph {

using entry::Rgb;

inline constexpr int PaletteSize = 16;

// The sixteen colours chosen by index 0 to 15: black, the dark colours, light grey, grey,
// the bright colours and white. An index outside that range gives black, the pen's own
// starting colour, so a stray index never draws in a surprising colour.
Rgb PaletteColour(int index);

}  // namespace zanbar::graph
