// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <streambuf>
#include <string>

#include "check/core/verdict.h"
#include "cli/core/command_line.h"

namespace zanbar::cli {

// "zanbar check SECTION BOXES": reads the pupil's working from stdin, a line each, and prints
// a verdict for each line. Exit status: 0 every line right and the answer reached, 1 a wrong
// line or no answer yet, 2 a line that cannot be read or boxes that make no equation.
int RunCheck(const Request& request);

// The next line of `in` without its line end (LF or CR LF); false at the end of input. Only the
// first kLongestLine + 1 bytes of a line are kept: that is enough for the checker to refuse a
// longer one, and a line of megabytes is never held whole.
bool ReadWorkingLine(std::streambuf& in, std::string& line);

// The mark and reason, flushed at once: a script or a pupil typing sees it at once.
void PrintVerdict(const check::Verdict& verdict);

}  // namespace zanbar::cli
