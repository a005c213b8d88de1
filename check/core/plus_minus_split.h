// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/core/parsed_line.h"

// A line that gives several alternatives at once: "س = 3 ± √5" for both signs, "س=2، س=3" for
// two roots. Each alternative becomes a group of its own, as if joined by "أو".
namespace zanbar::check::detail {

// Each group holding a "±" becomes two, one for each sign; listed roots become groups.
void SplitAlternatives(Statement& statement);

}  // namespace zanbar::check::detail
