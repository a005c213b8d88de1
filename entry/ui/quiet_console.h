// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zanbar::entry::ui {

// Keeps Qt's own debug notes and warnings off the console: the program's stderr carries
// only its messages. Critical errors still get through.
void QuietQtConsole();

}  // namespace zanbar::entry::ui
