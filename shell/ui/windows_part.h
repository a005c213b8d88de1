// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tutor's windows live in a part of the program of their own, loaded when it starts without
// arguments: a command never loads Qt Widgets (shell/ui/start.cpp loads this part).

namespace zanbar::shell {

// The windows' part's one entry: the intro, then the main window, until the pupil leaves;
// the program's exit status.
using RunWindowsEntry = int (*)(int argc, char** argv);

// The windows' part's file name.
inline constexpr const char* WindowsModuleName = "libzanbar_windows.so";

}  // namespace zanbar::shell
