// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zanbar::cli {

// Runs a command-line request and returns the exit status: 0 done, 1 stopped on a check
// or an error, 2 usage error.
int RunCommandLine(int argc, char** argv);

}  // namespace zanbar::cli
