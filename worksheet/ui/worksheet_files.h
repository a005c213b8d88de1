// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/core/messages.h"
#include "output/ui/file_saving.h"
#include "worksheet/core/worksheet_sheet.h"

class QIODevice;
class QPagedPaintDevice;

namespace zanbar::worksheet::ui {

// Paints the worksheet's parts onto a paged device (a PDF, a printer) of A4 pages that start
// at the paper's corner, a new page as each fills.
void PrintWorksheetPages(const AnsweredWorksheet& worksheet, const WorksheetParts& parts,
                         QPagedPaintDevice& device);

// Writes the worksheet to the device as PDF (A4, fonts embedded) or as OpenDocument text; the
// same worksheet makes the same bytes.
bool WriteWorksheet(QIODevice& device, const AnsweredWorksheet& worksheet,
                    const WorksheetParts& parts, bool pdf);

// Writes the worksheet as PDF (a name ending in .pdf) or else as OpenDocument text, through a
// temporary file renamed over the target once whole; on failure the user is told and false is
// returned.
bool WriteWorksheetFile(const output::ui::FileName& path, const AnsweredWorksheet& worksheet,
                        const WorksheetParts& parts, entry::Messages& messages);

}  // namespace zanbar::worksheet::ui
