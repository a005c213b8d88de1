#pragma once

#include "entry/core/messages.h"

class QImage;
class QWidget;

namespace zanbar::output::ui {

// Saves the graph sheet's picture as a Windows bitmap at its own size. Tells the pupil when
// the file cannot be written.
void SaveGraph(QWidget* parent, const QImage& sheet, entry::Messages& messages);

}  // namespace zanbar::output::ui
