// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zanbar::entry::ui {

// How a child window is framed and placed inside the main window, as designed (twips).
struct WindowDesign {
  std::string_view name;  // the window's own name, such as "frmgb"
  std::string_view caption;
  int width = 0, height = 0;  // outer size, or the client area when clientSize is set
  bool clientSize = false;
  int top = -1, left = -1;  // place set by the load handler; -1 leaves it to the main window
  bool frameless = false;   // no border and no title bar
  // The content is meant to be cut off at the window's edge; otherwise the window grows
  // until no control is cut off by the desktop's wider frame and fonts.
  bool clipsContent = false;
};

}  // namespace zanbar::entry::ui
