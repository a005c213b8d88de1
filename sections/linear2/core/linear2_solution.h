// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/common/core/entry_form.h"

namespace zanbar::sections::linear2 {

// "الحل الجبري": finds one solution of a·x + b·y = c step by step and writes it into the
// solution window: from the assumed x when a and b are both non-zero, with y = 0 when b = 0
// and with the assumed x when a = 0. The assumed-x box is rewritten with the x the text uses
// (except for a = 0). False when it stopped on a check or a conversion.
bool Solve(entry::FormPort& form, Ports& ports);

}  // namespace zanbar::sections::linear2
