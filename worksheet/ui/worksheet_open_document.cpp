// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/worksheet_open_document.h"

#include <QImage>
#include <QPainter>

#include "entry/ui/qt_text.h"
#include "graph/ui/sheet_canvas.h"
#include "worksheet/ui/worksheet_layout.h"
#include "worksheet/ui/worksheet_pages.h"

namespace zanbar::worksheet::ui {
namespace {

using entry::ui::ToQt;
using output::ui::OpenDocumentText;
namespace style = output::ui::paragraph_style;

constexpr int kGridPicturePixels = 520;  // about 200 dots an inch at its size

// The pictures of one document: the grid once, each exercise's graph once however often it
// is shown.
class Pictures {
 public:
  // The document and the worksheet are held by reference and must outlive this object. graphs_
  // gets one empty slot for each exercise at the start and is not resized after, so a name
  // returned by Graph stays valid while later graphs are added.
  Pictures(OpenDocumentText& document, const AnsweredWorksheet& worksheet)
      : document_(document), worksheet_(worksheet), graphs_(worksheet.exercises.size()) {}

  // An empty name means the grid has not been added yet. The first call paints it and keeps the
  // name AddPicture gave; later calls return that name, so repeated grids refer to one picture.
  const QString& Grid() {
    if (grid_.isEmpty()) {
      QImage picture(kGridPicturePixels, kGridPicturePixels, QImage::Format_RGB32);
      picture.fill(Qt::white);
      {
        // The inner scope ends the painter before the picture is passed on, so none is still
        // active on it when AddPicture takes it.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintPupilGrid(painter, QRectF(0, 0, kGridPicturePixels, kGridPicturePixels));
      }
      grid_ = document_.AddPicture(picture);
    }
    return grid_;
  }
  // The index is the exercise's position in the worksheet, from 0, not the number shown to the
  // pupil. The graph is drawn when first asked for, so a document without answers or key draws
  // none.
  const QString& Graph(int index) {
    QString& name = graphs_[static_cast<size_t>(index)];
    if (name.isEmpty()) {
      graph::ui::SheetCanvas sheet;
      DrawExerciseGraph(worksheet_.exercises[static_cast<size_t>(index)].exercise, sheet);
      name = document_.AddPicture(sheet.Image());
    }
    return name;
  }

 private:
  OpenDocumentText& document_;
  const AnsweredWorksheet& worksheet_;
  QString grid_;
  std::vector<QString> graphs_;
};

void Lines(OpenDocumentText& document, const QStringList& lines, QStringView paragraphStyle) {
  for (const QString& line : lines) document.Paragraph(line, paragraphStyle);
}

void PartTitle(OpenDocumentText& document, const QString& title, const AnsweredWorksheet& sheet,
               bool first) {
  // `first` is true for whichever part is written first: with the pupils' pages left out, the
  // answers or the key take style::Title instead.
  document.Heading(title, first ? style::Title : style::PartTitle, 1);
  document.Paragraph(ToQt(sheet.subtitle), style::Subtitle);
}

// Writes one cell, or two when the exercise has a grid and gridBeside is set. The count has to
// agree with the columns RowColumns chose for the row, so the two must be changed together.
void PupilCell(OpenDocumentText& document, Pictures& pictures, const AnsweredWorksheet& sheet,
               int index, bool gridBeside) {
  const AnsweredExercise& answered = sheet.exercises[static_cast<size_t>(index)];
  const ExerciseShape shape = ShapeOf(answered);
  document.BeginCell();
  document.Paragraph(ToQt(PupilTitle(answered, index + 1)), style::Task);
  Lines(document, EquationLines(answered), style::Equation);
  for (int line = 0; line < shape.roomLines; ++line)
    document.Paragraph(QString(48, QChar('.')), style::Room);
  if (shape.grid && !gridBeside)
    document.PictureParagraph(pictures.Grid(), kPupilGridMm, kPupilGridMm);
  document.EndCell();
  if (shape.grid && gridBeside) {
    document.BeginCell();
    document.PictureParagraph(pictures.Grid(), kPupilGridMm, kPupilGridMm);
    document.EndCell();
  }
}

// Two cells are written here even without a graph, because RowColumns gives an answer a text
// column and a graph column in either case.
void AnswerCell(OpenDocumentText& document, Pictures& pictures, const AnsweredWorksheet& sheet,
                int index) {
  const AnsweredExercise& answered = sheet.exercises[static_cast<size_t>(index)];
  document.BeginCell();
  Lines(document, AnswerText(answered, index + 1).split('\n'), style::Small);
  document.EndCell();
  document.BeginCell();  // its graph beside it, where the answer is one
  if (ShapeOf(answered).grid)
    document.PictureParagraph(pictures.Graph(index), kAnswerGraphMm, kAnswerGraphMm);
  document.EndCell();
}

void KeyCell(OpenDocumentText& document, Pictures& pictures, const AnsweredWorksheet& sheet,
             int index) {
  const AnsweredExercise& answered = sheet.exercises[static_cast<size_t>(index)];
  document.BeginCell();
  document.Paragraph(ToQt(KeyHead(answered, index + 1)), style::Task);
  Lines(document, KeyLines(answered), style::Key);
  document.EndCell();
  if (!ShapeOf(answered).grid) return;
  document.BeginCell();
  document.PictureParagraph(pictures.Graph(index), kKeyGraphMm, kKeyGraphMm);
  document.Paragraph(ToQt(answered.answer.graphResult), style::Picture);
  document.EndCell();
}

// The row's columns, first on the right: an exercise's text and its graph beside it, for one
// exercise across the width or for each of two side by side; or one column an exercise.
std::vector<double> RowColumns(const ExerciseRow& row, RowKind kind, bool graph) {
  const double half = (kContentWidth - kCellGap) / 2;
  const double side = kind == RowKind::Key       ? kKeyGraphMm
                      : kind == RowKind::Answers ? kAnswerGraphMm
                                                 : kPupilGridMm;
  // The pupils' short exercises hold their grid under them, in their one cell; every answer
  // has a cell for its graph, empty where it has none.
  const bool graphBeside =
      kind == RowKind::Answers || (graph && (kind != RowKind::Pupil || !row.halfWidth));
  // Each set of widths below adds up to kContentWidth. Here side + kCellGap is taken from the text
  // column and given to the graph column, so the gap lies inside the graph's column.
  if (!row.halfWidth)
    return graphBeside ? std::vector<double>{kContentWidth - side - kCellGap, side + kCellGap}
                       : std::vector<double>{kContentWidth};
  if (!graphBeside) return {half + kCellGap, half};
  // Each half splits into text and graph, the graph column 2 wider than the picture: (half - side
  // - 2) + (side + 2) = half. The gap is added to the first exercise's text column, which keeps
  // the two exercises apart.
  return {half - side - 2 + kCellGap, side + 2, half - side - 2, side + 2};
}

// Each row a table of its own, so that each has its own columns; a row never splits.
void Rows(OpenDocumentText& document, Pictures& pictures, const AnsweredWorksheet& sheet,
          RowKind kind) {
  const bool mixed = kind != RowKind::Answers && Mixed(sheet);
  const sections::Section* heading = nullptr;
  for (const ExerciseRow& row : ExerciseRows(sheet, kind)) {
    // Sections are compared by address with the row before. heading starts null, so the first row
    // of a mixed worksheet gets a heading, and a section that comes back after another gets its
    // heading again.
    if (mixed && row.section != heading)
      document.Heading(ToQt(row.section->menuCaption), style::Heading, 2);
    heading = row.section;
    const AnsweredExercise& first = sheet.exercises[static_cast<size_t>(row.first)];
    // The first exercise alone decides the columns. In the key, where KeyCell writes one cell or
    // two, this relies on both exercises of a row having a grid or both having none.
    const std::vector<double> columns = RowColumns(row, kind, ShapeOf(first).grid);
    document.BeginTable(columns);
    document.BeginRow();
    const bool besideGraph = !row.halfWidth && ShapeOf(first).grid;
    for (const int index : {row.first, row.second}) {
      if (index < 0) continue;
      if (kind == RowKind::Pupil) PupilCell(document, pictures, sheet, index, besideGraph);
      if (kind == RowKind::Answers) AnswerCell(document, pictures, sheet, index);
      if (kind == RowKind::Key) KeyCell(document, pictures, sheet, index);
    }
    // A short exercise alone in its row leaves the other half empty.
    for (size_t cell = row.halfWidth && row.second < 0 ? columns.size() / 2 : 0;
         cell > 0 && row.halfWidth && row.second < 0; --cell) {
      // Half the columns belong to the absent exercise: one empty cell for two columns, two for
      // four. The row thus ends with a cell for each column.
      document.BeginCell();
      document.EndCell();
    }
    document.EndRow();
    document.EndTable();
  }
}

}  // namespace

// One Pictures serves the three parts, so a graph added for the answers is reused by name in the
// key, at its own size there.
OpenDocumentText WorksheetOpenDocument(const AnsweredWorksheet& worksheet,
                                       const WorksheetParts& parts) {
  OpenDocumentText document(ToQt(worksheet.title));
  Pictures pictures(document, worksheet);
  bool first = true;
  if (parts.pupil) {
    PartTitle(document, ToQt(worksheet.title), worksheet, first);
    first = false;
    document.BeginTable(std::vector<double>{kContentWidth});
    document.BeginRow();
    document.BeginCell();
    Lines(document, HeadLines(worksheet), style::Body);
    document.EndCell();
    document.EndRow();
    document.EndTable();
    document.Paragraph(ToQt(Instructions(worksheet)), style::Task);
    Rows(document, pictures, worksheet, RowKind::Pupil);
  }
  if (parts.answers) {
    PartTitle(document, QString::fromUtf8(kAnswersTitle), worksheet, first);
    first = false;
    Rows(document, pictures, worksheet, RowKind::Answers);
  }
  if (parts.key) {
    PartTitle(document, QString::fromUtf8(kKeyTitle), worksheet, first);
    Rows(document, pictures, worksheet, RowKind::Key);
  }
  return document;
}

}  // namespace zanbar::worksheet::ui
