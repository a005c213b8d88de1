// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/core/form_port.h"
#include "sections/system/core/system_state.h"

namespace zanbar::sections::system {

// Reads a1 … c2 strictly from their boxes, in that order, each stored as soon as it is read:
// when a box fails, the ones before it keep their new values. Throws NumberError.
void ReadCoefficients(const entry::FormPort& form, SectionState& state);

}  // namespace zanbar::sections::system
