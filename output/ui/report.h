// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "entry/core/messages.h"
#include "output/ui/open_document.h"

class QImage;

namespace zanbar::output::ui {

// Opens a document in the desktop's application for it; false when nothing opened it.
using DocumentOpener = std::function<bool(const QUrl&)>;

// Opens the report document with the desktop's application for OpenDocument text; false when
// the desktop names none for that type or cannot start it.
bool OpenWithDesktopApplication(const QUrl& document);

// The report: the solution text (a paragraph for each line), the heading "الحل البياني",
// its row of asterisks on the next line, a blank paragraph, then the graph picture.
OpenDocumentText BuildReportDocument(std::string_view text, const QImage& sheet);

// Writes the document as OpenDocument text to a new file in the reports' folder (MakeReportFolder),
// readable by the pupil only, and kept after the program ends so the word processor can read
// it; the program's next start a day later removes it. Nothing when it cannot be written.
std::optional<QString> WriteReportDocument(const OpenDocumentText& document);

// Sends the solution text and the graph to a new document in the pupil's word processor.
// The clipboard briefly holds the text and then the graph, as the pupil may paste them, and
// ends empty. The solution window is unloaded only once the document is open; otherwise it
// stays, and the pupil is told what failed and where the document was saved.
void SendReport(const std::string& text, const QImage& sheet,
                const std::function<void()>& unloadSolutionWindow, entry::Messages& messages,
                const DocumentOpener& open = &OpenWithDesktopApplication);

}  // namespace zanbar::output::ui
