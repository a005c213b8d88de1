// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "worksheet/ui/answered_worksheet.h"

class QTextDocument;

namespace zanbar::worksheet::ui {

// The worksheet as a document, right to left: the pupils' pages (title, name line, the
// exercises numbered with their section's heading, equations as the preview shows them and
// room to work), then on a new page the answer key: for each exercise the program's worked
// solution, its graph and what the graph wrote.
std::unique_ptr<QTextDocument> BuildWorksheetDocument(const AnsweredWorksheet& worksheet);

}  // namespace zanbar::worksheet::ui
