// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/worksheet_files.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <string_view>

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
// says only what it holds, so that the same worksheet gives the same bytes. On their way to
// the file the times become one fixed time of the same length, which leaves every offset as
// it was; the pages pass on as they are written, so the file is never held whole.
class WithoutWritingTime : public QIODevice {
 public:
  explicit WithoutWritingTime(QIODevice& file) : file_(file) { open(QIODevice::WriteOnly); }
  // Passes on what is held back; false when the file took less than it was given.
  bool Finish() { return Pass(held_.size()) && !failed_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    held_.append(data, size);
    // A stamp that starts in the bytes held back is still whole when they pass on.
    if (held_.size() > kHeldBack && !Pass(held_.size() - kHeldBack)) failed_ = true;
    return failed_ ? -1 : size;
  }

 private:
  static constexpr qsizetype kHeldBack = 96;
  // 1 January 1980, midnight, its digits in the order a PDF date writes them.
  static constexpr std::string_view kFixedTime = "19800101000000000000";

  bool Pass(qsizetype size) {
    Stamp(held_);
    const bool passed = file_.write(held_.constData(), size) == size;
    held_.remove(0, size);
    return passed;
  }
  static void Stamp(QByteArray& bytes) {
    for (const char* stamp :
         {"/CreationDate (D:", "<xmp:CreateDate>", "<xmp:ModifyDate>", "<xmp:MetadataDate>"}) {
      const QByteArray marker(stamp);
      for (qsizetype at = bytes.indexOf(marker); at >= 0; at = bytes.indexOf(marker, at)) {
        at += marker.size();
        for (size_t digit = 0; at < bytes.size() && bytes[at] != ')' && bytes[at] != '<'; ++at)
          if (bytes[at] >= '0' && bytes[at] <= '9' && digit < kFixedTime.size())
            bytes[at] = kFixedTime[digit++];
      }
    }
  }

  QIODevice& file_;
  QByteArray held_;
  bool failed_ = false;
};

bool WritePdf(QIODevice& file, const AnsweredWorksheet& worksheet, const WorksheetParts& parts) {
  WithoutWritingTime stamped(file);
  {
    QPdfWriter pdf(&stamped);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(kPdfDotsPerInch);
    pdf.setCreator(QStringLiteral("zanbar"));
    pdf.setTitle(entry::ui::ToQt(worksheet.title));
    PrintWorksheetPages(worksheet, parts, pdf);
  }
  return stamped.Finish();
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
