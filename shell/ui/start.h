// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zanbar::shell {

// Runs a command-line request when arguments are given, else starts the tutor's windows from
// their part: a part that is missing, or that another user could have put there, is refused
// with one line in Arabic and status 1.
int RunApplication(int argc, char** argv);

}  // namespace zanbar::shell
