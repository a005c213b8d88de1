// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/worksheet_files.h"

#include <QBuffer>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include "entry/ui/qt_text.h"
#include "output/ui/open_document_direction.h"
#include "worksheet/core/worksheet_order.h"

namespace zanbar::worksheet::ui {
namespace {

// Writes a finished worksheet document as PDF or OpenDocument text. WriteWorksheetFile picks the
// format from the file's name and passes WriteWorksheet as a callback to output::ui::WriteFile,
// which supplies the device. WriteWorksheet also serves a caller that has a device of its own and
// states the format itself.
constexpr int kPdfDotsPerInch = 300;
const QMarginsF kMarginsMillimetres(15, 15, 15, 15);

// print() lays the document out for the writer's page, so size, margins and resolution are set
// before it.
bool WritePdf(QIODevice& file, const QTextDocument& document) {
  QPdfWriter pdf(&file);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(kMarginsMillimetres, QPageLayout::Millimeter);
  pdf.setResolution(kPdfDotsPerInch);
  pdf.setCreator(QStringLiteral("zanbar"));
  pdf.setTitle(QString::fromUtf8("ورقة عمل"));
  document.print(&pdf);
  return true;
}

// The OpenDocument writer closes the device it wrote, which a file saved through a temporary
// must not have done to it: the document is made in memory first.
bool WriteOpenDocument(QIODevice& file, const QTextDocument& document) {
  QBuffer made;
  made.open(QIODevice::WriteOnly);
  QTextDocumentWriter writer(&made, "odf");
  // The right-to-left copy is a temporary that lives until write() returns, so its pointer must
  // not be kept.
  if (!writer.write(output::ui::WithRightToLeftParagraphs(document).get())) return false;
  const QByteArray& bytes = made.data();
  // A short write counts as a failure.
  return file.write(bytes) == bytes.size();
}

}  // namespace

bool WriteWorksheet(QIODevice& device, const QTextDocument& document, bool pdf) {
  return pdf ? WritePdf(device, document) : WriteOpenDocument(device, document);
}

bool WriteWorksheetFile(const output::ui::FileName& path, const QTextDocument& document,
                        entry::Messages& messages) {
  const bool pdf = WantsPdf(entry::ui::FromQt(path.Shown()));
  return output::ui::WriteFile(
      path, [&](QIODevice& file) { return WriteWorksheet(file, document, pdf); }, messages);
}

}  // namespace zanbar::worksheet::ui
