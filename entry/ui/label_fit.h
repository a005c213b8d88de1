#pragma once

class QLabel;
class QWidget;
class QString;

namespace zanbar::entry::ui {

// Condenses the widget's font just enough for one line of text to fit the given width (down
// to three quarters of the normal width), since the installed fonts behind the designed
// names run wider than the designs allowed for.
void CondenseToFit(QWidget& widget, const QString& text, int room);

// The same for a label's own text and width.
void CondenseToFit(QLabel& label);

}  // namespace zanbar::entry::ui
