// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/worksheet_files.h"

#include <QBuffer>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "entry/ui/qt_text.h"
#include "worksheet/core/worksheet_order.h"
#include "worksheet/ui/worksheet_open_document.h"
#include "worksheet/ui/worksheet_pages.h"

namespace zanbar::worksheet::ui {
namespace {

constexpr int kPdfDotsPerInch = 300;

class PagedTarget : public PageTarget {
 public:
  explicit PagedTarget(QPagedPaintDevice& device) : device_(device) {}
  QPaintDevice& Device() override { return device_; }
  bool NextPage() override { return device_.newPage(); }

 private:
  QPagedPaintDevice& device_;
};

// Qt writes the time of writing into a PDF's information and metadata; a worksheet's file
// says only what it holds, so that the same worksheet gives the same bytes. The times are
// put back to one fixed time of the same length, which leaves every offset as it was.
QByteArray WithoutWritingTime(QByteArray pdf) {
  for (const char* stamp :
       {"/CreationDate (D:", "<xmp:CreateDate>", "<xmp:ModifyDate>", "<xmp:MetadataDate>"}) {
    const QByteArray marker(stamp);
    for (qsizetype at = pdf.indexOf(marker); at >= 0; at = pdf.indexOf(marker, at)) {
      at += marker.size();
      for (; at < pdf.size() && pdf[at] != ')' && pdf[at] != '<'; ++at)
        if (pdf[at] >= '1' && pdf[at] <= '9') pdf[at] = '0';
    }
  }
  return pdf;
}

bool WritePdf(QIODevice& file, const AnsweredWorksheet& worksheet, const WorksheetParts& parts) {
  QBuffer made;
  made.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&made);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(kPdfDotsPerInch);
    pdf.setCreator(QStringLiteral("zanbar"));
    pdf.setTitle(entry::ui::ToQt(worksheet.title));
    PrintWorksheetPages(worksheet, parts, pdf);
  }
  const QByteArray bytes = WithoutWritingTime(made.data());
  return file.write(bytes) == bytes.size();
}

bool WriteOpenDocument(QIODevice& file, const AnsweredWorksheet& worksheet,
                       const WorksheetParts& parts) {
  QString error;
  return WorksheetOpenDocument(worksheet, parts).Write(file, error);
}

}  // namespace

void PrintWorksheetPages(const AnsweredWorksheet& worksheet, const WorksheetParts& parts,
                         QPagedPaintDevice& device) {
  PagedTarget target(device);
  PaintWorksheet(worksheet, parts, target);
}

bool WriteWorksheet(QIODevice& device, const AnsweredWorksheet& worksheet,
                    const WorksheetParts& parts, bool pdf) {
  return pdf ? WritePdf(device, worksheet, parts) : WriteOpenDocument(device, worksheet, parts);
}

bool WriteWorksheetFile(const output::ui::FileName& path, const AnsweredWorksheet& worksheet,
                        const WorksheetParts& parts, entry::Messages& messages) {
  const bool pdf = WantsPdf(entry::ui::FromQt(path.Shown()));
  return output::ui::WriteFile(
      path, [&](QIODevice& file) { return WriteWorksheet(file, worksheet, parts, pdf); }, messages);
}

}  // namespace zanbar::worksheet::ui
