// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/core/messages.h"
#include "output/ui/file_saving.h"

class QIODevice;
class QTextDocument;
class QWidget;

namespace zanbar::worksheet::ui {

// Writes the document to the device as PDF (A4, fonts embedded) or as OpenDocument text.
bool WriteWorksheet(QIODevice& device, const QTextDocument& document, bool pdf);

// Writes the document as PDF (a name ending in .pdf: A4, fonts embedded) or else as
// OpenDocument text, through a temporary file renamed over the target once whole; on failure
// the user is told and false is returned.
bool WriteWorksheetFile(const output::ui::FileName& path, const QTextDocument& document,
                        entry::Messages& messages);

}  // namespace zanbar::worksheet::ui
