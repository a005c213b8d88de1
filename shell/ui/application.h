// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace zanbar::shell {

// The windows' icon, which every child window's title bar shows: the program's own copy among
// its files (the desktop's menus show the icon theme's, by the menu entry), else the style's.
// Made once the application is.
QIcon ProgramIcon();

// The tutor's windows: the intro, then the main window, until the pupil leaves; the exit
// status. The program starts them through their part (shell/ui/windows_part.h).
int RunWindows(int argc, char** argv);

}  // namespace zanbar::shell
