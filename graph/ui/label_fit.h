#pragma once

class QLabel;

namespace zanbar::graph::ui {

// Condenses the label's font just enough for its one line of text to fit the width of its
// contents (down to three quarters of the normal width), since the installed fonts behind
// the designed names run wider than the designs allowed for.
void CondenseToFit(QLabel& label);

}  // namespace zanbar::graph::ui
