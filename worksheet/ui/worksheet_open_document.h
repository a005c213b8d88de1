// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/ui/open_document.h"
#include "worksheet/core/worksheet_sheet.h"

namespace zanbar::worksheet::ui {

// The worksheet's parts as OpenDocument text, laid out as its PDF pages are: each exercise a
// row that stays on one page, with its room to work and its grid; a word processor opens it
// right to left, in Arabic, and the teacher edits it there.
output::ui::OpenDocumentText WorksheetOpenDocument(const AnsweredWorksheet& worksheet,
                                                   const WorksheetParts& parts);

}  // namespace zanbar::worksheet::ui
