#pragma once

#include <string>

#include "entry/core/messages.h"

class QWidget;

namespace zanbar::output::ui {

// Saves the solution text as a windows-1256 text file ending in CR LF, whichever type the
// pupil picks in the dialog. Tells the pupil when the file cannot be written.
void SaveSolutionText(QWidget* parent, const std::string& text, entry::Messages& messages);

}  // namespace zanbar::output::ui
