// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tools/text_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <cmath>

namespace zanbar::shell::tools {

// Prepares one column for both measuring in FittingSize and painting in DrawLine, so the width
// that is checked belongs to the very text that is drawn. Under a right-to-left direction Qt swaps
// left and right alignment; AlignAbsolute stops that, so AlignRight means the physical right edge.
// Wrapping is off because each line gets a single row.
CellSetting SetCell(const QString& cell, Qt::Alignment alignment, entry::Digits digits) {
  QTextOption option(alignment | Qt::AlignAbsolute | Qt::AlignVCenter);
  option.setTextDirection(Qt::RightToLeft);
  option.setWrapMode(QTextOption::NoWrap);
  return {QString::fromStdString(entry::ForDisplay(cell.trimmed().toStdString(), digits)), option};
}

namespace {

const QColor kInk(0x1f, 0x2f, 0x66);
const QColor kBand(0x22, 0x39, 0x7a);
const QColor kPaper(0xff, 0xfd, 0xf4);
const QColor kAmber(0xf0, 0xb4, 0x29);

constexpr int kMargin = 6;
// FittingSize tries whole pixel sizes from this one down to kSmallestText, so body text is 14, 13,
// 12 or 11 pixels high.
constexpr int kLargestText = 14;  // pixels
constexpr int kSmallestText = 11;

QFont TextFont(int pixels, bool bold) {
  QFont font("Noto Sans Arabic");
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// A line's columns, split at " | " and set in equal widths from the right.
QStringList Cells(const QString& line) { return line.split(QStringLiteral(" | ")); }

// Fills the columns from the right, the first cell rightmost. In a box from 6 to 291 with two
// cells, each is 142.5 wide: the first starts at 148.5 and the second at 6. A line without a
// separator is one cell across the whole box.
void DrawLine(QPainter& painter, const QRectF& box, const QString& line, Qt::Alignment alignment,
              entry::Digits digits) {
  const QStringList cells = Cells(line);
  const double width = box.width() / cells.size();
  for (int cell = 0; cell < cells.size(); ++cell) {
    const CellSetting setting = SetCell(cells[cell], alignment, digits);
    painter.drawText(QRectF(box.right() - width * (cell + 1), box.top(), width, box.height()),
                     setting.text, setting.option);
  }
}

// Rounds up to whole pixels, so rows start on pixel boundaries: 14 gives 20.3, hence 21, and 11
// gives 15.95, hence 16. FittingSize and DrawLines must share this step, or lines counted as
// fitting could run out of the room.
int LineStep(int pixels) { return static_cast<int>(std::ceil(pixels * 1.45)); }

// The largest text size at which every line fits the room; 0 when none does.
int FittingSize(const QStringList& lines, int width, int height, entry::Digits digits,
                QString& problem) {
  for (int pixels = kLargestText; pixels >= kSmallestText; --pixels) {
    const QFontMetrics metrics(TextFont(pixels, false));
    QString tooWide;
    for (const QString& line : lines) {
      const QStringList cells = Cells(line);
      // The limit is the column's share of the room, not the whole width: in a room of 285, a line
      // of two cells allows 142 for each.
      for (const QString& cell : cells)
        if (metrics.horizontalAdvance(SetCell(cell, {}, digits).text) > width / cells.size())
          tooWide = line;
    }
    if (tooWide.isEmpty() && lines.size() * LineStep(pixels) <= height) return pixels;
    // Set at each size that fails, so after a total failure it tells what went wrong at the
    // smallest size. It also stays set when a smaller size then succeeds, which is why DrawLines
    // clears it.
    problem = tooWide.isEmpty() ? QString("%1 lines are too many for the picture").arg(lines.size())
                                : "line too long for the picture: " + tooWide;
  }
  return 0;
}

void DrawLines(QPainter& painter, const QStringList& lines, QRect room, entry::Digits digits,
               QString& problem) {
  const int pixels = FittingSize(lines, room.width(), room.height(), digits, problem);
  // No body line is painted when no size fits; the reason stays in problem for the caller to pass
  // on.
  if (pixels == 0) return;
  problem.clear();
  painter.setFont(TextFont(pixels, false));
  painter.setPen(kInk);
  int top = room.top();
  for (const QString& line : lines) {
    DrawLine(painter, QRectF(room.left(), top, room.width(), LineStep(pixels)), line,
             Qt::AlignRight, digits);
    top += LineStep(pixels);
  }
}

DrawnPicture DrawCard(const PictureText& text, entry::Digits digits) {
  DrawnPicture drawn{QImage(297, 153, QImage::Format_RGB32), {}};
  // A QImage made from a size has uninitialised pixels, so the paper must be laid before anything
  // is drawn.
  drawn.image.fill(kPaper);
  QPainter painter(&drawn.image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The window shows 151 of the 153 rows: the frame stays inside them.
  painter.setPen(kBand);
  // With a one-pixel pen the outline covers one pixel more than the given width and height:
  // columns 0 to 296 and rows 0 to 150.
  painter.drawRect(0, 0, 296, 150);
  painter.fillRect(1, 1, 295, 22, kBand);
  painter.setPen(Qt::white);
  painter.setFont(TextFont(14, true));
  if (QFontMetrics(painter.font()).horizontalAdvance(text.title) > 297 - 2 * kMargin)
    drawn.problem = "title too long for the picture: " + text.title;
  DrawLine(painter, QRectF(kMargin, 1, 297 - 2 * kMargin, 22), text.title, Qt::AlignRight, digits);
  QString problem;
  // The room is 121 high, which limits the body to seven lines: 7 × 16 = 112 at 11 pixels, while
  // eight would need 128. Up to five lines keep the full 14 pixels.
  DrawLines(painter, text.lines, QRect(kMargin, 27, 297 - 2 * kMargin, 150 - 27 - 2), digits,
            problem);
  // A title that is too long takes precedence over a problem in the body, since only one message
  // is returned.
  if (drawn.problem.isEmpty()) drawn.problem = problem;
  return drawn;
}

DrawnPicture DrawAbout(const PictureText& text, entry::Digits digits) {
  DrawnPicture drawn{QImage(300, 150, QImage::Format_RGB32), {}};
  QPainter painter(&drawn.image);
  QLinearGradient sky(0, 0, 0, 150);
  sky.setColorAt(0, QColor(0xee, 0xf2, 0xfb));
  sky.setColorAt(1, QColor(0xd7, 0xde, 0xf2));
  painter.fillRect(drawn.image.rect(), sky);
  painter.fillRect(0, 0, 300, 32, kBand);
  painter.setPen(Qt::white);
  QFont title = TextFont(20, true);
  painter.setFont(title);
  if (QFontMetrics(title).horizontalAdvance(text.title) > 300 - 2 * kMargin)
    drawn.problem = "title too long for the picture: " + text.title;
  DrawLine(painter, QRectF(0, 0, 300, 32), text.title, Qt::AlignHCenter, digits);
  // Under the title, above the logo and the labels that the window lays over the picture.
  painter.setPen(QPen(kAmber, 2));
  painter.drawLine(kMargin, 33, 300 - kMargin, 33);
  QString problem;
  // A height of 42 holds exactly two lines at 14 pixels, 2 × 21; a third does not fit even at 11
  // pixels, 3 × 16 = 48.
  DrawLines(painter, text.lines, QRect(kMargin, 36, 300 - 2 * kMargin, 42), digits, problem);
  if (drawn.problem.isEmpty()) drawn.problem = problem;
  return drawn;
}

// A honeycomb cell with the letter on it.
DrawnPicture DrawLogo(const PictureText& text) {
  DrawnPicture drawn{QImage(50, 49, QImage::Format_ARGB32), {}};
  drawn.image.fill(Qt::transparent);
  QPainter painter(&drawn.image);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath cell;
  const QPointF centre(25, 24.5);
  for (int corner = 0; corner < 6; ++corner) {
    const double angle = M_PI / 3 * corner;
    // Corners lie 60 degrees apart, starting at (48, 24.5), so the cell points left and right and
    // is flat above and below. The radius of 23 leaves room for the outline within the 50 pixels
    // of width.
    const QPointF point = centre + 23.0 * QPointF(std::cos(angle), std::sin(angle));
    corner == 0 ? cell.moveTo(point) : cell.lineTo(point);
  }
  cell.closeSubpath();
  painter.setPen(QPen(kBand, 2.5));
  painter.setBrush(kAmber);
  painter.drawPath(cell);
  painter.setPen(kBand);
  painter.setFont(TextFont(26, true));
  DrawLine(painter, QRectF(0, 0, 50, 49), text.title, Qt::AlignHCenter, entry::Digits::Western);
  return drawn;
}

}  // namespace

// The first line that is neither blank nor a # comment is the title, and the rest are body lines.
// Blank lines between body lines are kept and take up a row; those at the end are dropped. A file
// that cannot be opened gives an empty title, which DrawPicture reports as a problem.
PictureText ReadPictureText(const QString& sourcePath) {
  PictureText text{QFileInfo(sourcePath).completeBaseName(), {}, {}};
  QFile file(sourcePath);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return text;
  bool first = true;
  for (const QString& raw : QString::fromUtf8(file.readAll()).split('\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith('#')) continue;
    if (first) {
      if (line.isEmpty()) continue;
      text.title = line;
      first = false;
    } else {
      text.lines.append(line);
    }
  }
  while (!text.lines.isEmpty() && text.lines.last().isEmpty()) text.lines.removeLast();
  return text;
}

// The name, taken from the source file's base name, chooses the layout; anything but logo and
// about becomes a card. The logo ignores the digits setting and the body lines.
DrawnPicture DrawPicture(const PictureText& text, entry::Digits digits) {
  if (text.title.isEmpty()) return {QImage(), "no title in the text of " + text.name};
  if (text.name == "logo") return DrawLogo(text);
  if (text.name == "about") return DrawAbout(text, digits);
  return DrawCard(text, digits);
}

}  // namespace zanbar::shell::tools
