// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/core/command_line.h"

namespace zanbar::cli {

// "zanbar check SECTION BOXES": reads the pupil's working from stdin, a line each, and prints
// a verdict for each line. Exit status: 0 every line right and the answer reached, 1 a wrong
// line or no answer yet, 2 a line that cannot be read or boxes that make no equation.
int RunCheck(const Request& request);

}  // namespace zanbar::cli
