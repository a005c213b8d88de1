// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/report.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryFile>

#include "entry/ui/desktop_opener.h"
#include "entry/ui/qt_text.h"
#include "output/core/solution_lines.h"
#include "output/ui/report_folder.h"

namespace zanbar::output::ui {
namespace {

using entry::ui::FromQt;
using entry::ui::ToQt;

// The sheet's size on the page: a pixel a point, as a word processor shows a picture that
// says nothing of its size.
constexpr double kMillimetresPerPixel = 25.4 / 96;

}  // namespace

// Turns the solution text and the graph image into an OpenDocument file and hands it to the
// desktop. SendReport drives the path: BuildReportDocument lays the content out in memory,
// WriteReportDocument puts it in a uniquely named file, and the opener gets that file's URL. A
// failure to write or to open ends in a message and leaves the solution window loaded.
bool OpenWithDesktopApplication(const QUrl& document) {
  return entry::ui::OpenWithDesktopHandler(
      document, {QStringLiteral("application/vnd.oasis.opendocument.text")});
}

OpenDocumentText BuildReportDocument(std::string_view text, const QImage& sheet) {
  OpenDocumentText document(QString::fromUtf8("تقرير"));
  // The split keeps empty parts, so a blank line becomes an empty paragraph and keeps its place.
  for (const QString& line : ToQt(LineFeedText(text)).split('\n'))
    document.Paragraph(line, paragraph_style::Body);
  document.Heading(QString::fromUtf8("الحل البياني"), paragraph_style::Heading, 2);
  document.Paragraph(QStringLiteral("*****************"), paragraph_style::Body);
  document.Paragraph(QString(), paragraph_style::Body);
  // A sheet 480 pixels wide is shown 127 mm wide: 480 × 25.4 / 96.
  document.PictureParagraph(document.AddPicture(sheet), sheet.width() * kMillimetresPerPixel,
                            sheet.height() * kMillimetresPerPixel);
  return document;
}

std::optional<QString> WriteReportDocument(const OpenDocumentText& document) {
  const QString folder = MakeReportFolder();
  if (folder.isEmpty()) return std::nullopt;
  QTemporaryFile file(folder + QStringLiteral("/zanbar-report-XXXXXX.odt"));
  // With automatic removal off, the failure path below has to delete the file itself.
  file.setAutoRemove(false);
  if (!file.open()) return std::nullopt;  // created for the owner only
  QString error;
  // A failed write stays as the file's error, which close() would forget, so it is read
  // before.
  bool written =
      document.Write(file, error) && file.flush() && file.error() == QFileDevice::NoError;
  file.close();
  // Closing can fail in its own right, so success needs this reading as well as the earlier one.
  written = written && file.error() == QFileDevice::NoError;
  if (!written) {
    file.remove();
    return std::nullopt;
  }
  return file.fileName();
}

void SendReport(const std::string& text, const QImage& sheet,
                const std::function<void()>& unloadSolutionWindow, entry::Messages& messages,
                const DocumentOpener& open) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  clipboard.clear();
  clipboard.setText(ToQt(text));
  const std::optional<QString> path = WriteReportDocument(BuildReportDocument(text, sheet));
  if (!path) {
    messages.ShowMessage("تعذر إنشاء ملف التقرير");
  } else if (!open(QUrl::fromLocalFile(*path))) {
    messages.ShowMessage(
        FromQt(QString::fromUtf8("تعذر فتح ملف التقرير، وقد حفظ في:\n%1").arg(*path)));
  } else {
    unloadSolutionWindow();
  }
  // Reached after a failure as well as a success, so the clipboard ends empty on each of the three
  // outcomes above.
  clipboard.clear();
  clipboard.setImage(sheet);
  clipboard.clear();
}

}  // namespace zanbar::output::ui
