// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zanbar::shell::ui {
namespace {

// Draws the toolbar's icons with pen strokes and filled shapes on a transparent square, so no
// picture files are needed for them. ToolbarIcon prepares the pixmap and the painter, DrawIcon
// picks the drawing by key, and Page, Disk and Grid supply backgrounds that further marks are
// drawn over. The coordinates are written for a 24 by 24 square and do not scale with this
// constant. The helpers leave their own pen and brush on the painter, so a caller sets its pen
// again before drawing on top.
constexpr int kSize = 24;

void Page(QPainter& painter, const QColor& fill) {
  QPainterPath page;
  page.moveTo(5, 2);
  page.lineTo(15, 2);
  page.lineTo(19, 6);
  page.lineTo(19, 22);
  page.lineTo(5, 22);
  page.closeSubpath();
  painter.setPen(QPen(QColor(60, 60, 90), 1.2));
  painter.setBrush(fill);
  painter.drawPath(page);
}

void Disk(QPainter& painter, const QColor& label) {
  painter.setPen(QPen(QColor(20, 40, 90), 1.2));
  painter.setBrush(QColor(60, 100, 180));
  painter.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
  painter.setBrush(label);
  painter.drawRect(QRectF(7, 4, 10, 6));
  // This panel spans x 6 to 18 and y 13 to 20, and the marks that tell copy1 from copy2 are drawn
  // inside it.
  painter.setBrush(QColor(230, 230, 240));
  painter.drawRect(QRectF(6, 13, 12, 7));
}

void Grid(QPainter& painter) {
  painter.setPen(QPen(QColor(200, 170, 40), 1));
  // The lines fall at 6, 10, 14 and 18, which leaves the middle, 12, free for the two heavier axes
  // drawn last.
  for (int line = 6; line <= 18; line += 4) {
    painter.drawLine(line, 4, line, 20);
    painter.drawLine(4, line, 20, line);
  }
  painter.setPen(QPen(QColor(120, 40, 140), 1.6));
  painter.drawLine(12, 3, 12, 21);
  painter.drawLine(3, 12, 21, 12);
}

// A key that matches no branch draws nothing, and ToolbarIcon then returns a fully transparent
// icon.
void DrawIcon(QPainter& painter, std::string_view key) {
  if (key == "new") {
    Page(painter, Qt::white);
    painter.setPen(QPen(QColor(230, 150, 20), 2));
    painter.drawLine(9, 12, 15, 12);
    painter.drawLine(12, 9, 12, 15);
  } else if (key == "copy1") {
    Disk(painter, QColor(250, 220, 80));
    painter.setPen(QPen(QColor(200, 30, 30), 1.4));
    painter.drawLine(8, 19, 16, 14);
  } else if (key == "copy2") {
    Disk(painter, QColor(120, 220, 120));
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.drawLine(8, 15, 16, 15);
    painter.drawLine(8, 18, 14, 18);
  } else if (key == "list") {
    Page(painter, QColor(235, 245, 255));
    painter.setPen(QPen(QColor(40, 80, 160), 1.2));
    for (int y = 8; y <= 18; y += 3) painter.drawLine(8, y, 16, y);
  } else if (key == "cls") {
    Grid(painter);
    painter.setPen(QPen(QColor(210, 30, 30), 2.4));
    painter.drawLine(6, 6, 18, 18);
    painter.drawLine(18, 6, 6, 18);
  } else if (key == "help") {
    painter.setPen(QPen(QColor(20, 60, 140), 1.2));
    painter.setBrush(QColor(70, 130, 220));
    painter.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    painter.setPen(Qt::white);
    QFont font("DejaVu Sans", 11, QFont::Bold);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, "?");
  } else if (key == "zanbar") {
    painter.setPen(QPen(QColor(20, 100, 60), 1.2));
    painter.setBrush(QColor(90, 180, 120));
    painter.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(8, 2.5, 8, 19));
    painter.drawLine(3, 12, 21, 12);
    // The circle has its centre at 12 and a radius of 9.5, so 5 above the centre it reaches from
    // about 3.9 to 20.1; ending the line at 5 and 19 keeps it inside the outline.
    painter.drawLine(5, 7, 19, 7);
    painter.drawLine(5, 17, 19, 17);
  }
}

}  // namespace

QIcon ToolbarIcon(std::string_view key) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawIcon(painter, key);
  // The painter has to let go of the pixmap before the icon takes its copy.
  painter.end();
  return QIcon(pixmap);
}

}  // namespace zanbar::shell::ui
