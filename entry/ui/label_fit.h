// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QWidget;
class QString;

namespace zanbar::entry::ui {

// Condenses the widget's font just enough for one line of text to fit the given width (down
// to three quarters of the normal width), since the installed fonts behind the designed
// names run wider than the designs allowed for.
void CondenseToFit(QWidget& widget, const QString& text, int room);

// Fits a label's own text inside the label, its window and clear of the boxes and buttons
// overlapping it: the font is condensed and then made smaller as far as needed (to seven
// tenths of its size), and the text is set in the middle of the room left. A later text
// starts again from the label's first font and margins.
void CondenseToFit(QLabel& label);

}  // namespace zanbar::entry::ui
