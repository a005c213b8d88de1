// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <functional>

#include "entry/core/messages.h"
#include "output/ui/file_saving.h"

class QWidget;

namespace zanbar::output::ui {

// Saves the graph sheet's picture as a Windows bitmap at its own size. The sheet is read only
// once the pupil has confirmed a name, since reading it may open the sheet window. Tells the
// pupil when the file cannot be written.
// With the windows (save_dialogs.cpp): the command line never asks.
void SaveGraph(QWidget* parent, const std::function<QImage()>& readSheet,
               entry::Messages& messages);

// Writes the sheet's picture to the given path: PNG when the name ends in .png, else a
// Windows bitmap. Tells the pupil when it cannot be written; false when nothing was saved.
bool WriteGraphFile(const FileName& path, const QImage& sheet, entry::Messages& messages);

}  // namespace zanbar::output::ui
