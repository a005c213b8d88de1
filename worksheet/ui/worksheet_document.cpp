// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/worksheet_document.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include "entry/ui/qt_text.h"
#include "output/core/solution_lines.h"

namespace zanbar::worksheet::ui {
namespace {

using entry::ui::ToQt;

// Named as installed, not by a window font's name, for the word processor that opens the
// document; a PDF reader reads its shaped letters back as text.
const QString kFontFamily = QStringLiteral("Noto Sans Arabic");
constexpr int kBodyPoints = 13;
constexpr int kKeyPoints = 11;  // a worked solution and its graph share a page
constexpr double kGraphScale = 0.8;
constexpr int kTitlePoints = 20;
constexpr int kHeadingPoints = 15;
constexpr int kRoomLines = 3;  // dotted lines to work on under each exercise
const QString kRoomLine(70, QChar('.'));

class Writer {
 public:
  explicit Writer(QTextDocument& document) : cursor_(&document) {
    // The writer keeps only the alignment in OpenDocument text, so both are given.
    paragraph_.setLayoutDirection(Qt::RightToLeft);
    paragraph_.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    cursor_.setBlockFormat(paragraph_);
  }

  void Paragraph(const QString& text, int points = kBodyPoints, bool bold = false,
                 Qt::Alignment alignment = Qt::AlignRight) {
    QTextBlockFormat block = paragraph_;
    // Centred needs no side; the OpenDocument writer knows no centred-absolute.
    block.setAlignment(alignment == Qt::AlignHCenter ? alignment : alignment | Qt::AlignAbsolute);
    if (newPage_) block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    newPage_ = false;
    QTextCharFormat characters;
    characters.setFontFamilies({kFontFamily});
    characters.setFontPointSize(points);
    characters.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    if (!first_) cursor_.insertBlock(block, characters);
    first_ = false;
    cursor_.setBlockFormat(block);
    cursor_.setBlockCharFormat(characters);
    cursor_.insertText(text, characters);
  }
  // A paragraph for each line of a text with CR LF between its lines.
  void Lines(std::string_view text, int points) {
    for (const auto& line : ToQt(output::LineFeedText(text)).split('\n')) Paragraph(line, points);
  }
  void Picture(const QImage& image, int number) {
    const QString name = QStringLiteral("graph-%1.png").arg(number);
    cursor_.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat picture;
    picture.setName(name);
    picture.setWidth(image.width() * kGraphScale);
    picture.setHeight(image.height() * kGraphScale);
    picture.setQuality(100);  // stored as PNG, not JPEG
    Paragraph(QString(), kBodyPoints, false, Qt::AlignHCenter);
    cursor_.insertImage(picture);
  }
  void StartNewPage() { newPage_ = true; }

 private:
  QTextCursor cursor_;
  QTextBlockFormat paragraph_;
  bool first_ = true;
  bool newPage_ = false;
};

QString ExerciseTitle(int number) { return QString::fromUtf8("تمرين %1").arg(number); }

void WriteEquations(Writer& writer, const WorksheetExercise& exercise) {
  for (const auto& line : exercise.section->exercises().preview(exercise.boxes))
    writer.Paragraph(ToQt(line), kHeadingPoints, false, Qt::AlignHCenter);
}

void WritePupilPages(Writer& writer, const AnsweredWorksheet& worksheet) {
  writer.Paragraph(QString::fromUtf8("ورقة عمل"), kTitlePoints, true, Qt::AlignHCenter);
  writer.Paragraph(ToQt(worksheet.subtitle), kBodyPoints, false, Qt::AlignHCenter);
  writer.Paragraph(
      QString::fromUtf8("الاسم: ..............................    الفصل: ..........."));
  const sections::Section* heading = nullptr;
  int number = 0;
  for (const auto& answered : worksheet.exercises) {
    const WorksheetExercise& exercise = answered.exercise;
    if (exercise.section != heading) {
      heading = exercise.section;
      writer.Paragraph(ToQt(heading->menuCaption), kHeadingPoints, true);
    }
    writer.Paragraph(ExerciseTitle(++number) + ": " + ToQt(heading->exercises().task), kBodyPoints,
                     true);
    WriteEquations(writer, exercise);
    for (int line = 0; line < kRoomLines; ++line)
      writer.Paragraph(kRoomLine, kBodyPoints, false, Qt::AlignHCenter);
  }
}

void WriteAnswer(Writer& writer, const AnsweredExercise& answered, int number) {
  const auto& [exercise, answer, graph] = answered;
  // A worked solution and its graph fill a page; they start one so neither is cut.
  if (!graph.isNull() && number > 1) writer.StartNewPage();
  writer.Paragraph(ExerciseTitle(number) + " - " + ToQt(exercise.section->menuCaption), kBodyPoints,
                   true);
  WriteEquations(writer, exercise);
  if (!answer.solution.empty()) writer.Lines(answer.solution, kKeyPoints);
  for (const auto& message : answer.messages)
    writer.Paragraph(QString::fromUtf8("قال البرنامج: ") + ToQt(message));
  if (graph.isNull()) return;
  QString heading = QString::fromUtf8("الحل البياني");
  if (!answer.graphResult.empty()) heading += ": " + ToQt(answer.graphResult);
  writer.Paragraph(heading, kBodyPoints, true);
  writer.Picture(graph, number);
}

void WriteAnswerKey(Writer& writer, const AnsweredWorksheet& worksheet) {
  writer.StartNewPage();
  writer.Paragraph(QString::fromUtf8("مفتاح الإجابة"), kTitlePoints, true, Qt::AlignHCenter);
  writer.Paragraph(ToQt(worksheet.subtitle), kBodyPoints, false, Qt::AlignHCenter);
  int number = 0;
  for (const auto& answered : worksheet.exercises) WriteAnswer(writer, answered, ++number);
}

}  // namespace

std::unique_ptr<QTextDocument> BuildWorksheetDocument(const AnsweredWorksheet& worksheet) {
  auto document = std::make_unique<QTextDocument>();
  QFont font(kFontFamily, kBodyPoints);
  document->setDefaultFont(font);
  Writer writer(*document);
  WritePupilPages(writer, worksheet);
  WriteAnswerKey(writer, worksheet);
  return document;
}

}  // namespace zanbar::worksheet::ui
