// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/worksheet_pages.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "entry/core/reading_order.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "graph/ui/sheet_canvas.h"
#include "worksheet/ui/worksheet_layout.h"

namespace zanbar::worksheet::ui {
namespace {

using entry::ui::ToQt;

// The page's printed area, in millimetres from its top left corner.
constexpr double kLeft = 15, kTop = 15, kBottom = 281, kFooterTop = 285;

constexpr int kWrapRight = Qt::AlignRight | Qt::TextWordWrap;
constexpr int kWrapCentre = Qt::AlignHCenter | Qt::TextWordWrap;

// Every number in reading order, as the program shows it.
QString Shown(const QString& text) {
  // LaidOut applies this to the text it lays out, so callers of Pages::Text and TextHeight pass
  // their text unchanged. Text painted straight with QPainter, as the grid's numbers are, has to
  // be passed through here first.
  return ToQt(
      entry::ForDisplay(entry::ui::FromQt(text), entry::ui::ShownDigits::Setting().Current()));
}

QFont Font(double points, bool bold = false) {
  QFont font(QString::fromUtf8(kDocumentFont));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The pages as they are painted: where the next block goes, and a new page when it does not
// fit there.
class Pages {
 public:
  // millimetre_ is device units in a millimetre, taken from the horizontal resolution and used for
  // both directions: at 96 dots an inch, 96 / 25.4 = 3.78. The painter stays active on the device
  // until the destructor, so the device must outlive this object.
  explicit Pages(PageTarget& target)
      : target_(target), millimetre_(target.Device().logicalDpiX() / 25.4) {
    painter_.begin(&target.Device());
    painter_.setLayoutDirection(Qt::RightToLeft);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
  }
  // A page gets its footer when it is left, so the last one gets it here. When NextPage has
  // refused a page, NewPage painted the footer before asking, and done_ keeps it from being
  // painted twice. With no part started there is no footer.
  ~Pages() {
    if (started_ && !done_) Footer();
    painter_.end();
  }

  bool Done() const { return done_; }
  QPainter& Painter() { return painter_; }
  double Y() const { return y_; }
  void Advance(double millimetres) { y_ += millimetres; }
  double Px(double millimetres) const { return millimetres * millimetre_; }
  QRectF Px(const QRectF& millimetres) const {
    return {Px(millimetres.x()), Px(millimetres.y()), Px(millimetres.width()),
            Px(millimetres.height())};
  }

  // A part starts a page of its own, its pages numbered from 1 under its name.
  void StartPart(const QString& name) {
    // The page being left must get its footer under the old part's name, so NewPage comes before
    // part_ is changed. NewPage also counts the page up, which the reset to 1 below undoes.
    if (started_) NewPage();
    started_ = true;
    part_ = name;
    pageInPart_ = 1;
  }
  // Makes room for a block: a new page unless it fits under what the page holds. False when
  // no more pages are wanted.
  bool Room(double height) {
    // At y_ = 200 a block of 81 ends at 281 and still fits; one of 90 would end at 290 and starts
    // a new page. A block taller than a whole page is left where it is when y_ is kTop, since a
    // fresh page would gain nothing and leave a blank one.
    if (!done_ && y_ + height > kBottom && y_ > kTop) NewPage();
    return !done_;
  }

  // Text set right to left in the width, each line feed a new line, lines wrapped at words.
  // Lines are set a fixed step apart: the Arabic face's own spacing leaves room for marks far
  // above and below the letters, twice the height of the text.
  double TextHeight(const QString& text, const QFont& font, double width, int flags) {
    // Measuring and painting run the same code, so a height holds for Text as long as font, width
    // and flags are the same. The width and the result are in millimetres.
    return LaidOut(text, font, width, flags, nullptr);
  }
  // The area's height matters only with AlignVCenter; the text is not clipped to it.
  void Text(const QRectF& area, const QString& text, const QFont& font, int flags,
            const QColor& colour = Qt::black) {
    painter_.setPen(colour);
    LaidOut(text, font, area.width(), flags, &area);
  }
  // A paragraph across the width where the page has got to, and the space after it.
  void Block(const QString& text, const QFont& font, int flags, double after) {
    // No room is asked for here: the caller has to know that the block fits, or call Room first.
    const double height = TextHeight(text, font, kContentWidth, flags);
    Text(QRectF(kLeft, y_, kContentWidth, height), text, font, flags);
    y_ += height + after;
  }
  void Rule(double x1, double y1, double x2, double y2, const QPen& pen) {
    // Pen widths are given in millimetres like the coordinates, and scaled here so that a line
    // keeps its thickness whatever the device's resolution.
    QPen scaled = pen;
    scaled.setWidthF(Px(pen.widthF()));
    painter_.setPen(scaled);
    painter_.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
  }

 private:
  // Lays the text out, and paints it into the area when one is given; its height.
  double LaidOut(const QString& text, const QFont& font, double width, int flags,
                 const QRectF* area) {
    // The worked key is small and dense.
    const double lineStep = font.pointSizeF() <= kKeyPoints ? kKeyLineStep : kLineStep;
    // A point is 1/72 inch, so the size times 25.4 / 72 is millimetres. 12 points with a line step
    // of 1 give 4.23 mm, which is 16 units at 96 dots an inch.
    const double step = Px(font.pointSizeF() * lineStep * 25.4 / 72);
    QTextOption option(static_cast<Qt::Alignment>(flags & Qt::AlignHorizontal_Mask));
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    // The layouts are kept until the total height is known, because vertical centring needs it
    // before the first line is painted.
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    double height = 0;
    for (const QString& paragraph : Shown(text).split('\n')) {
      auto& layout = *paragraphs.emplace_back(
          std::make_unique<QTextLayout>(paragraph, font, &target_.Device()));
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set first: it fills the line with words and gives it its height.
        // With a step of 16 and a line height of 32 the line is moved up by 8, so it overlaps its
        // neighbours equally above and below.
        line.setLineWidth(Px(width));
        // Centred on its step, the line's own height round it.
        line.setPosition(QPointF(0, height + (step - line.height()) / 2));
        height += step;
      }
      layout.endLayout();
    }
    if (area) {
      double top = Px(area->top());
      if (flags & Qt::AlignVCenter) top += (Px(area->height()) - height) / 2;
      for (const auto& layout : paragraphs) layout->draw(&painter_, QPointF(Px(area->left()), top));
    }
    return height / millimetre_;
  }

  void NewPage() {
    // The footer belongs to the page being left, so it is painted before NextPage moves the device
    // on. After a refusal y_ stays as it was and done_ tells the callers to stop.
    Footer();
    if (!target_.NextPage()) {
      done_ = true;
      return;
    }
    ++pageInPart_;
    y_ = kTop;
  }
  void Footer() {
    Text(QRectF(kLeft, kFooterTop, kContentWidth, 6),
         part_ + QString::fromUtf8(" - الصفحة ") + QString::number(pageInPart_), Font(9),
         Qt::AlignHCenter, Qt::darkGray);
  }

  PageTarget& target_;
  const double millimetre_;  // device units
  QPainter painter_;
  QString part_;
  int pageInPart_ = 1;
  double y_ = kTop;
  bool started_ = false, done_ = false;
};

// ---- the pupils' pages

// Where the parts of an exercise's cell go, and how tall it is.
struct PupilCell {
  const AnsweredExercise* answered = nullptr;
  int number = 0;
  ExerciseShape shape;
  double textWidth = 0, titleHeight = 0, equationsHeight = 0, grid = 0, height = 0;
};

PupilCell LayOutPupilCell(Pages& pages, const AnsweredExercise& answered, int number,
                          double width) {
  PupilCell cell{&answered, number, ShapeOf(answered)};
  const bool gridBeside = cell.shape.grid && !cell.shape.halfWidth;
  cell.grid = cell.shape.grid ? std::min(kPupilGridMm, width - 2) : 0;
  cell.textWidth = gridBeside ? width - cell.grid - kCellGap : width;
  cell.titleHeight = pages.TextHeight(ToQt(PupilTitle(answered, number)), Font(kTaskPoints, true),
                                      cell.textWidth, kWrapRight);
  // One millimetre follows each equation line. PaintPupilCell steps down by the same amount, and a
  // change to one without the other would shift the room and the grid away from the measured
  // height.
  for (const QString& line : EquationLines(answered))
    cell.equationsHeight +=
        pages.TextHeight(line, Font(kEquationPoints), cell.textWidth, kWrapCentre) + 1;
  const double text = cell.titleHeight + cell.equationsHeight + cell.shape.roomLines * kRoomPitch;
  // Beside the text the taller of the two counts; under it the two add up. Text of 40 and a grid
  // of 60 give 60 or 100.
  cell.height = gridBeside ? std::max(text, cell.grid) : text + cell.grid;
  return cell;
}

void PaintPupilCell(Pages& pages, const PupilCell& cell, const QRectF& area) {
  const double right = area.right(), textLeft = right - cell.textWidth;
  double y = area.top();
  pages.Text(QRectF(textLeft, y, cell.textWidth, cell.titleHeight),
             ToQt(PupilTitle(*cell.answered, cell.number)), Font(kTaskPoints, true), kWrapRight);
  y += cell.titleHeight;
  for (const QString& line : EquationLines(*cell.answered)) {
    const double height =
        pages.TextHeight(line, Font(kEquationPoints), cell.textWidth, kWrapCentre);
    pages.Text(QRectF(textLeft, y, cell.textWidth, height), line, Font(kEquationPoints),
               kWrapCentre);
    y += height + 1;
  }
  // The first rule lies one kRoomPitch below the equations and the last at the end of the room, so
  // the room takes roomLines * kRoomPitch, as measured.
  QPen dotted(QColor(150, 150, 150), 0.25, Qt::DotLine);
  for (int line = 1; line <= cell.shape.roomLines; ++line)
    pages.Rule(textLeft + 2, y + line * kRoomPitch, right - 2, y + line * kRoomPitch, dotted);
  if (cell.shape.grid) {
    const bool beside = !cell.shape.halfWidth;
    const double x = beside ? area.left() : area.left() + (area.width() - cell.grid) / 2;
    const double top = beside ? area.top() : y + cell.shape.roomLines * kRoomPitch;
    PaintPupilGrid(pages.Painter(), pages.Px(QRectF(x, top, cell.grid, cell.grid)));
  }
}

void PaintHead(Pages& pages, const AnsweredWorksheet& worksheet) {
  pages.Block(ToQt(worksheet.title), Font(kTitlePoints, true), kWrapCentre, 0);
  pages.Block(ToQt(worksheet.subtitle), Font(kSmallPoints), kWrapCentre, 2);
  const QStringList fields = HeadLines(worksheet);
  const double lineHeight = 8, boxHeight = lineHeight * fields.size() + 2;
  const QPen frame(QColor(90, 90, 90), 0.3);
  const double top = pages.Y(), bottom = top + boxHeight, right = kLeft + kContentWidth;
  pages.Rule(kLeft, top, right, top, frame);
  pages.Rule(kLeft, bottom, right, bottom, frame);
  pages.Rule(kLeft, top, kLeft, bottom, frame);
  pages.Rule(right, top, right, bottom, frame);
  for (int line = 0; line < fields.size(); ++line)
    pages.Text(QRectF(kLeft + 3, top + 2 + line * lineHeight, kContentWidth - 6, lineHeight),
               fields[line], Font(kBodyPoints), Qt::AlignRight | Qt::AlignVCenter);
  pages.Advance(boxHeight + 2);
  pages.Block(ToQt(Instructions(worksheet)), Font(kSmallPoints, true), kWrapRight, 3);
}

// A section's heading where the section changes, on the page of the row it heads.
void PaintSectionHeading(Pages& pages, const sections::Section& section, double rowHeight) {
  const QString heading = ToQt(section.menuCaption);
  const double height =
      pages.TextHeight(heading, Font(kHeadingPoints, true), kContentWidth, kWrapRight);
  // Room is asked for the heading, its space and the whole row together, so a heading does not
  // stay behind at the foot of a page while its row moves on. When no page is left nothing is
  // painted, and the Room call in PaintRows then stops the rows as well.
  if (!pages.Room(height + 2 + rowHeight + kRowGap)) return;
  pages.Block(heading, Font(kHeadingPoints, true), kWrapRight, 2);
}

// A row of one cell, or of two half-width cells side by side, the first on the right; never
// split across pages.
template <typename Cell>
using CellLayOut = Cell (*)(Pages& pages, const AnsweredExercise& answered, int number,
                            double width);
template <typename Cell>
using CellPainter = void (*)(Pages& pages, const Cell& cell, const QRectF& area);

// Lays out the cells of a row, asks for room for the taller one, then paints them at that height.
// Layout must come before painting, because Room may turn the page in between and needs the height
// to decide.
template <typename Cell>
void PaintRows(Pages& pages, const AnsweredWorksheet& worksheet, RowKind kind,
               CellLayOut<Cell> layOut, CellPainter<Cell> paint) {
  const auto cellOf = [&](int index, double width) {
    return layOut(pages, worksheet.exercises[static_cast<size_t>(index)], index + 1, width);
  };
  const std::vector<ExerciseRow> rows = ExerciseRows(worksheet, kind);
  const bool mixed = kind != RowKind::Answers && Mixed(worksheet);
  const sections::Section* heading = nullptr;
  for (const ExerciseRow& row : rows) {
    if (pages.Done()) return;
    const bool two = row.second >= 0;
    // A short exercise alone in its row still gets half the width, so it is laid out as it would
    // be with a neighbour.
    const double width = two || row.halfWidth ? (kContentWidth - kCellGap) / 2 : kContentWidth;
    std::vector<Cell> cells{cellOf(row.first, width)};
    if (two) cells.push_back(cellOf(row.second, width));
    double height = 0;
    for (const Cell& cell : cells) height = std::max(height, cell.height);
    if (mixed && row.section != heading) PaintSectionHeading(pages, *row.section, height);
    heading = row.section;
    if (!pages.Room(height + kRowGap)) return;
    double right = kLeft + kContentWidth;
    for (const Cell& cell : cells) {
      paint(pages, cell, QRectF(right - width, pages.Y(), width, height));
      right -= width + kCellGap;
    }
    pages.Advance(height + kRowGap / 2);
    pages.Rule(kLeft, pages.Y(), kLeft + kContentWidth, pages.Y(),
               QPen(QColor(170, 170, 170), 0.2));
    pages.Advance(kRowGap / 2);
  }
}

void PaintPupilPages(Pages& pages, const AnsweredWorksheet& worksheet) {
  pages.StartPart(ToQt(worksheet.title));
  PaintHead(pages, worksheet);
  PaintRows<PupilCell>(pages, worksheet, RowKind::Pupil, LayOutPupilCell, PaintPupilCell);
}

void PaintPartTitle(Pages& pages, const QString& title, const AnsweredWorksheet& worksheet) {
  pages.StartPart(title);
  pages.Block(title, Font(kTitlePoints, true), kWrapCentre, 0);
  pages.Block(ToQt(worksheet.subtitle), Font(kSmallPoints), kWrapCentre, 4);
}

// The sheet as the section's graph leaves it, drawn into the square and let go.
void PaintGraph(Pages& pages, const WorksheetExercise& exercise, const QRectF& square) {
  graph::ui::SheetCanvas sheet;
  DrawExerciseGraph(exercise, sheet);
  pages.Painter().drawImage(pages.Px(square), sheet.Image());
}

// ---- the list of answers

struct AnswerCell {
  const AnsweredExercise* answered = nullptr;
  int number = 0;
  double textWidth = 0, graph = 0, height = 0;
  QString text;
};

AnswerCell LayOutAnswerCell(Pages& pages, const AnsweredExercise& answered, int number,
                            double width) {
  AnswerCell cell{&answered, number};
  cell.graph = ShapeOf(answered).grid ? kAnswerGraphMm : 0;
  cell.textWidth = width - (cell.graph > 0 ? cell.graph + kCellGap : 0);
  cell.text = AnswerText(answered, number);
  const double text = pages.TextHeight(cell.text, Font(kSmallPoints), cell.textWidth, kWrapRight);
  cell.height = std::max(text, cell.graph);
  return cell;
}

void PaintAnswerCell(Pages& pages, const AnswerCell& cell, const QRectF& area) {
  pages.Text(QRectF(area.right() - cell.textWidth, area.top(), cell.textWidth, area.height()),
             cell.text, Font(kSmallPoints), kWrapRight);
  if (cell.graph > 0)
    PaintGraph(pages, cell.answered->exercise,
               QRectF(area.left(), area.top(), cell.graph, cell.graph));
}

// ---- the worked key

struct KeyCell {
  const AnsweredExercise* answered = nullptr;
  int number = 0;
  double textWidth = 0, graph = 0, headHeight = 0, linesHeight = 0, height = 0;
  QString head, lines, caption;
};

KeyCell LayOutKeyCell(Pages& pages, const AnsweredExercise& answered, int number, double width) {
  KeyCell cell{&answered, number};
  cell.graph = ShapeOf(answered).grid ? kKeyGraphMm : 0;
  cell.textWidth = width - (cell.graph > 0 ? cell.graph + kCellGap : 0);
  cell.head = ToQt(KeyHead(answered, number));
  cell.lines = KeyLines(answered).join('\n');
  cell.caption = ToQt(answered.answer.graphResult);
  // The head is measured over the whole width, since it stands above both the text and the graph;
  // the 1 added is the space under it.
  cell.headHeight = pages.TextHeight(cell.head, Font(kBodyPoints, true), width, kWrapRight) + 1;
  cell.linesHeight = pages.TextHeight(cell.lines, Font(kKeyPoints), cell.textWidth, kWrapRight);
  // The 6 is the strip under the graph that PaintKeyCell fills with the caption.
  const double graph = cell.graph > 0 ? cell.graph + 6 : 0;
  // A row is not split, so its height is held to the printed area, 281 - 15 = 266.
  cell.height = std::min(cell.headHeight + std::max(cell.linesHeight, graph), kBottom - kTop);
  return cell;
}

void PaintKeyCell(Pages& pages, const KeyCell& cell, const QRectF& area) {
  pages.Text(QRectF(area.left(), area.top(), area.width(), cell.headHeight), cell.head,
             Font(kBodyPoints, true), kWrapRight);
  const double top = area.top() + cell.headHeight;
  pages.Text(QRectF(area.right() - cell.textWidth, top, cell.textWidth, area.bottom() - top),
             cell.lines, Font(kKeyPoints), kWrapRight);
  if (cell.graph <= 0) return;
  PaintGraph(pages, cell.answered->exercise, QRectF(area.left(), top, cell.graph, cell.graph));
  pages.Text(QRectF(area.left(), top + cell.graph, cell.graph, 6), cell.caption,
             Font(kKeyPoints, true), Qt::AlignHCenter | Qt::AlignVCenter);
}

}  // namespace

// Works in device units and not in millimetres, so the pages and the picture in the OpenDocument
// text share it. The painter's state is saved and restored, so the caller's pen, font and
// direction come back.
void PaintPupilGrid(QPainter& painter, const QRectF& square) {
  painter.save();
  // Under a right-to-left painter Qt turns AlignRight into left alignment; the numbers beside the
  // upright axis need their true right edge.
  painter.setLayoutDirection(Qt::LeftToRight);
  const double unit = square.width() / kPupilGridUnits;
  const QPointF origin = square.center();
  const double reach = kPupilGridLastUnit * unit;
  QPen line(QColor(185, 185, 185), std::max(1.0, unit / 40));
  QPen axis(QColor(80, 80, 80), std::max(1.0, unit / 18));
  for (int step = -kPupilGridLastUnit; step <= kPupilGridLastUnit; ++step) {
    painter.setPen(step == 0 ? axis : line);
    painter.drawLine(QPointF(origin.x() + step * unit, origin.y() - reach),
                     QPointF(origin.x() + step * unit, origin.y() + reach));
    painter.drawLine(QPointF(origin.x() - reach, origin.y() + step * unit),
                     QPointF(origin.x() + reach, origin.y() + step * unit));
  }
  QFont numbers(QString::fromUtf8(kDocumentFont));
  // A pixel size has to be above 0: a unit of 2 gives 0.84, cut to 0, and the lower bound makes it
  // 1.
  numbers.setPixelSize(std::max(1, static_cast<int>(unit * 0.42)));
  painter.setFont(numbers);
  painter.setPen(QColor(90, 90, 90));
  for (int step = -kPupilGridLastUnit; step <= kPupilGridLastUnit; ++step) {
    if (step == 0 || step % 2 != 0) continue;  // every other unit, so the numbers stay apart
    // The hyphen of a negative number becomes the minus sign U+2212 before the number is put in
    // the form the program shows.
    const QString text = Shown(QString::number(step).replace('-', QChar(0x2212)));
    painter.drawText(
        QRectF(origin.x() + step * unit - unit, origin.y() + unit * 0.05, 2 * unit, unit * 0.5),
        Qt::AlignHCenter | Qt::AlignTop, text);
    // Device y grows downwards, so the step is subtracted to put positive numbers above the
    // origin. The box ends 0.05 of a unit left of the axis: -1.05 + 1.
    painter.drawText(
        QRectF(origin.x() - unit * 1.05, origin.y() - step * unit - unit * 0.25, unit, unit * 0.5),
        Qt::AlignRight | Qt::AlignVCenter, text);
  }
  QFont letters = numbers;
  letters.setPixelSize(std::max(1, static_cast<int>(unit * 0.6)));
  painter.setFont(letters);
  // Both letters stand past the ends of the axes, up to half a unit beyond reach, so the square
  // has to be wider than the lines.
  painter.drawText(QRectF(origin.x() + reach, origin.y() - unit * 0.8, unit * 0.5, unit * 0.7),
                   Qt::AlignCenter, QString::fromUtf8("س"));
  painter.drawText(
      QRectF(origin.x() + unit * 0.1, origin.y() - reach - unit * 0.5, unit * 0.7, unit * 0.5),
      Qt::AlignCenter, QString::fromUtf8("ص"));
  painter.restore();
}

void PaintWorksheet(const AnsweredWorksheet& worksheet, const WorksheetParts& parts,
                    PageTarget& target) {
  // Pages paints the last footer and ends its painter when it goes out of scope, so the target is
  // complete only on return. Done is asked before each later part, so that a target which has
  // refused a page is not given another part.
  Pages pages(target);
  if (parts.pupil) PaintPupilPages(pages, worksheet);
  if (parts.answers && !pages.Done()) {
    PaintPartTitle(pages, QString::fromUtf8(kAnswersTitle), worksheet);
    PaintRows<AnswerCell>(pages, worksheet, RowKind::Answers, LayOutAnswerCell, PaintAnswerCell);
  }
  if (parts.key && !pages.Done()) {
    PaintPartTitle(pages, QString::fromUtf8(kKeyTitle), worksheet);
    PaintRows<KeyCell>(pages, worksheet, RowKind::Key, LayOutKeyCell, PaintKeyCell);
  }
}

}  // namespace zanbar::worksheet::ui
