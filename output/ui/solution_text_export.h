// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "entry/core/messages.h"
#include "output/ui/file_saving.h"

class QWidget;

namespace zanbar::output::ui {

// Saves the solution text as a windows-1256 text file ending in CR LF, whichever type the
// pupil picks in the dialog. The text is read only once the pupil has confirmed a name, since
// reading it may open the solution window. Tells the pupil when the file cannot be written.
// With the windows (save_dialogs.cpp): the command line never asks.
void SaveSolutionText(QWidget* parent, const std::function<std::string()>& readText,
                      entry::Messages& messages);

// Writes the solution text file to the given path, telling the pupil when it cannot be
// written. False when nothing was saved.
bool WriteSolutionTextFile(const FileName& path, const std::string& text,
                           entry::Messages& messages);

}  // namespace zanbar::output::ui
