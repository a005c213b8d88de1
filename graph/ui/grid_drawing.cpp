// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/grid_drawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include "graph/core/sheet_geometry.h"
#include "graph/ui/grid_picture.h"

namespace zanbar::graph::ui {
namespace {

constexpr int Origin = GridOriginPixel;
constexpr int Last = GridPictureSize - 1;
constexpr int FrameWidth = 5;
constexpr int AxisEnd = 8;  // distance of each arrow tip from the picture's edge
constexpr int ArrowLength = 11;
constexpr int ArrowHalfWidth = 4;

int GridPixel(int unit) { return Origin + GridPixelsPerUnit * unit; }

// A one-pixel square edge this far in: its top and left in one colour, its bottom and right in
// the other.
void DrawEdge(QPainter& painter, int in, const QColor& topLeft, const QColor& bottomRight) {
  painter.setPen(topLeft);
  painter.drawLine(in, in, Last - in, in);
  painter.drawLine(in, in, in, Last - in);
  painter.setPen(bottomRight);
  painter.drawLine(in + 1, Last - in, Last - in, Last - in);
  painter.drawLine(Last - in, in + 1, Last - in, Last - in);
}

// A gold frame, lit from the top left, with a sunken inner edge.
void DrawFrame(QPainter& painter) {
  const QColor gold(212, 172, 52), light(250, 222, 120), dark(140, 100, 10);
  painter.fillRect(0, 0, GridPictureSize, GridPictureSize, gold);
  for (int i = 0; i < 2; ++i) DrawEdge(painter, i, light, dark);
  DrawEdge(painter, FrameWidth - 1, dark, light);
  const int inside = GridPictureSize - 2 * FrameWidth;
  painter.fillRect(FrameWidth, FrameWidth, inside, inside, QColor(GridBackgroundColour));
}

void DrawGridLines(QPainter& painter) {
  painter.setPen(QColor(GridLineColour));
  for (int unit = -GridLastUnit; unit <= GridLastUnit; ++unit) {
    const int at = GridPixel(unit);
    painter.drawLine(at, FrameWidth, at, Last - FrameWidth);
    painter.drawLine(FrameWidth, at, Last - FrameWidth, at);
  }
}

// A filled triangle pointing from base to tip.
void DrawArrowHead(QPainter& painter, QPointF tip, QPointF base) {
  const QPointF along = (tip - base) / ArrowLength;
  const QPointF across(-along.y() * ArrowHalfWidth, along.x() * ArrowHalfWidth);
  painter.drawPolygon(QPolygonF({tip, base + across, base - across}));
}

// Axes three pixels wide centred on the origin pixel, ending in arrow heads both ways.
void DrawAxes(QPainter& painter) {
  const int from = AxisEnd + ArrowLength - 1, to = Last - AxisEnd - ArrowLength + 1;
  painter.fillRect(from, Origin - 1, to - from + 1, 3, QColor(AxisColour));
  painter.fillRect(Origin - 1, from, 3, to - from + 1, QColor(AxisColour));
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(ArrowColour));
  const double centre = Origin + 0.5, near = AxisEnd, far = Last + 1 - AxisEnd;
  DrawArrowHead(painter, {far, centre}, {far - ArrowLength, centre});
  DrawArrowHead(painter, {near, centre}, {near + ArrowLength, centre});
  DrawArrowHead(painter, {centre, near}, {centre, near + ArrowLength});
  DrawArrowHead(painter, {centre, far}, {centre, far - ArrowLength});
  painter.setRenderHint(QPainter::Antialiasing, false);
}

// س (x) above the right end of the horizontal axis, ص (y) beside the top of the vertical one.
void DrawAxisLetters(QPainter& painter) {
  QFont font("Traditional Arabic");
  font.setPixelSize(20);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(AxisLetterColour));
  painter.drawText(QRect(Last - 40, Origin - 30, 30, 26), Qt::AlignCenter, QString(u'س'));
  painter.drawText(QRect(Origin - 32, AxisEnd, 26, 30), Qt::AlignCenter, QString(u'ص'));
}

QString Digits(int number, entry::Digits digits) {
  QString text = QString::number(number);
  if (digits == entry::Digits::ArabicIndic)
    for (auto& c : text) c = QChar(u'٠' + (c.unicode() - u'0'));
  return text;
}

// A number with its minus sign written after the digits, that is on their right; the
// digits are centred on the point given.
void DrawNumber(QPainter& painter, QPoint centre, int number, entry::Digits kind) {
  const QFontMetrics metrics(painter.font());
  const QString digits = Digits(number < 0 ? -number : number, kind);
  const int width = metrics.horizontalAdvance(digits), height = metrics.height();
  const QRect digitBox(centre.x() - width / 2, centre.y() - height / 2, width, height);
  painter.drawText(digitBox, Qt::AlignCenter, digits);
  if (number < 0) {
    painter.drawText(digitBox.translated(width, 0), Qt::AlignLeft | Qt::AlignVCenter, "-");
  }
}

// The numbers centred on their grid lines, below the horizontal axis and to the right of
// the vertical one.
void DrawAxisNumbers(QPainter& painter, entry::Digits digits) {
  QFont font("Tahoma");
  font.setPixelSize(12);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(AxisNumberColour));
  const QFontMetrics metrics(font);
  const int below = Origin + 3 + metrics.height() / 2;
  const int beside = Origin + 4 + metrics.horizontalAdvance(Digits(0, digits)) / 2;
  for (int unit = -GridLastUnit; unit <= GridLastUnit; ++unit) {
    if (unit == 0) continue;
    DrawNumber(painter, {GridPixel(unit), below}, unit, digits);
    DrawNumber(painter, {beside, GridPixel(-unit)}, unit, digits);
  }
}

}  // namespace

QImage DrawGridPicture(qreal pixelRatio, entry::Digits digits) {
  const int side = qRound(GridPictureSize * pixelRatio);
  QImage picture(side, side, QImage::Format_RGB32);
  picture.setDevicePixelRatio(pixelRatio);
  QPainter painter(&picture);
  painter.setLayoutDirection(Qt::LeftToRight);
  DrawFrame(painter);
  DrawGridLines(painter);
  DrawAxes(painter);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  DrawAxisLetters(painter);
  DrawAxisNumbers(painter, digits);
  return picture;
}

}  // namespace zanbar::graph::ui
