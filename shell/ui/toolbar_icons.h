// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <string_view>

namespace zanbar::shell::ui {

// The toolbar's pictures, drawn by the program: one for each button key.
QIcon ToolbarIcon(std::string_view key);

}  // namespace zanbar::shell::ui
