// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace zanbar::entry::ui {

// The program's look: the style sheet "galaxy.qss" beside the program, read once. Without
// the file a window keeps the plain look.
void ApplySkin(QWidget* window);

}  // namespace zanbar::entry::ui
