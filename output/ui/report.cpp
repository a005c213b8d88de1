// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/report.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryFile>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextImageFormat>

#include "entry/ui/desktop_opener.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "output/core/solution_lines.h"
#include "output/ui/open_document_direction.h"
#include "output/ui/report_folder.h"

namespace zanbar::output::ui {
namespace {

using entry::ui::FromQt;
using entry::ui::ToQt;

const QString SheetPictureName = QStringLiteral("sheet.png");

// The lines as the solution window shows them, each number in reading order.
void InsertLines(QTextCursor& cursor, std::string_view text) {
  cursor.insertText(entry::ui::Shown(LineFeedText(text)));  // each line feed starts a paragraph
}

// The row of asterisks goes on a paragraph of its own: the OpenDocument writer puts a
// stray tab before a line break inside a paragraph.
void InsertHeading(QTextCursor& cursor) {
  cursor.insertBlock();
  cursor.insertText(QString::fromUtf8("الحل البياني"));
  cursor.insertBlock();
  cursor.insertText(QStringLiteral("*****************"));
}

void InsertPicture(QTextCursor& cursor, const QImage& sheet) {
  cursor.document()->addResource(QTextDocument::ImageResource, QUrl(SheetPictureName), sheet);
  QTextImageFormat picture;
  picture.setName(SheetPictureName);
  picture.setWidth(sheet.width());
  picture.setHeight(sheet.height());
  picture.setQuality(100);  // stored as PNG, not JPEG
  cursor.insertBlock();
  cursor.insertBlock();
  cursor.insertImage(picture);
}

}  // namespace

bool OpenWithDesktopApplication(const QUrl& document) {
  return entry::ui::OpenWithDesktopHandler(
      document, {QStringLiteral("application/vnd.oasis.opendocument.text")});
}

std::unique_ptr<QTextDocument> BuildReportDocument(std::string_view text, const QImage& sheet) {
  auto document = std::make_unique<QTextDocument>();
  QTextCursor cursor(document.get());
  // Arabic paragraphs, right to left and set against the right margin; the OpenDocument
  // writer keeps only the alignment, so both are given.
  QTextBlockFormat rightToLeft;
  rightToLeft.setLayoutDirection(Qt::RightToLeft);
  rightToLeft.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  cursor.setBlockFormat(rightToLeft);  // new paragraphs inherit it
  InsertLines(cursor, text);
  InsertHeading(cursor);
  InsertPicture(cursor, sheet);
  return document;
}

std::optional<QString> WriteReportDocument(const QTextDocument& document) {
  const QString folder = MakeReportFolder();
  if (folder.isEmpty()) return std::nullopt;
  QTemporaryFile file(folder + QStringLiteral("/zanbar-report-XXXXXX.odt"));
  file.setAutoRemove(false);
  if (!file.open()) return std::nullopt;  // created for the owner only
  QTextDocumentWriter writer(&file, "odf");
  // The writer does not look at every write it makes; a failed one stays as the file's
  // error, which close() would forget, so it is read before.
  bool written = writer.write(WithRightToLeftParagraphs(document).get()) && file.flush() &&
                 file.error() == QFileDevice::NoError;
  file.close();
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
  const std::optional<QString> path = WriteReportDocument(*BuildReportDocument(text, sheet));
  if (!path) {
    messages.ShowMessage("تعذر إنشاء ملف التقرير");
  } else if (!open(QUrl::fromLocalFile(*path))) {
    messages.ShowMessage(
        FromQt(QString::fromUtf8("تعذر فتح ملف التقرير، وقد حفظ في:\n%1").arg(*path)));
  } else {
    unloadSolutionWindow();
  }
  clipboard.clear();
  clipboard.setImage(sheet);
  clipboard.clear();
}

}  // namespace zanbar::output::ui
