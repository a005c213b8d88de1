// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zanbar::shell {

// Starts the tutor, or runs a command-line request when arguments are given.
int RunApplication(int argc, char** argv);

}  // namespace zanbar::shell
