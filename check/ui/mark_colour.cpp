// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ui/mark_colour.h"

namespace zanbar::check::ui {

QColor MarkColour(Mark mark) {
  switch (mark) {
    case Mark::Correct:
      return QColor(0, 128, 0);
    case Mark::Rounded:
      return QColor(0, 110, 140);
    case Mark::Remark:
      return QColor(96, 96, 96);
    case Mark::Unreadable:  // not wrong: the line could not be read
      return QColor(176, 96, 0);
    default:
      return QColor(192, 0, 0);
  }
}

}  // namespace zanbar::check::ui
