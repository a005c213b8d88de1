#include "shell/ui/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zanbar::shell::ui {
namespace {

constexpr int kSize = 24;

void Page(QPainter& p, const QColor& fill) {
  QPainterPath page;
  page.moveTo(5, 2);
  page.lineTo(15, 2);
  page.lineTo(19, 6);
  page.lineTo(19, 22);
  page.lineTo(5, 22);
  page.closeSubpath();
  p.setPen(QPen(QColor(60, 60, 90), 1.2));
  p.setBrush(fill);
  p.drawPath(page);
}

void Disk(QPainter& p, const QColor& label) {
  p.setPen(QPen(QColor(20, 40, 90), 1.2));
  p.setBrush(QColor(60, 100, 180));
  p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
  p.setBrush(label);
  p.drawRect(QRectF(7, 4, 10, 6));
  p.setBrush(QColor(230, 230, 240));
  p.drawRect(QRectF(6, 13, 12, 7));
}

void Grid(QPainter& p) {
  p.setPen(QPen(QColor(200, 170, 40), 1));
  for (int i = 6; i <= 18; i += 4) {
    p.drawLine(i, 4, i, 20);
    p.drawLine(4, i, 20, i);
  }
  p.setPen(QPen(QColor(120, 40, 140), 1.6));
  p.drawLine(12, 3, 12, 21);
  p.drawLine(3, 12, 21, 12);
}

void DrawIcon(QPainter& p, std::string_view key) {
  if (key == "new") {
    Page(p, Qt::white);
    p.setPen(QPen(QColor(230, 150, 20), 2));
    p.drawLine(9, 12, 15, 12);
    p.drawLine(12, 9, 12, 15);
  } else if (key == "copy1") {
    Disk(p, QColor(250, 220, 80));
    p.setPen(QPen(QColor(200, 30, 30), 1.4));
    p.drawLine(8, 19, 16, 14);
  } else if (key == "copy2") {
    Disk(p, QColor(120, 220, 120));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawLine(8, 15, 16, 15);
    p.drawLine(8, 18, 14, 18);
  } else if (key == "list") {
    Page(p, QColor(235, 245, 255));
    p.setPen(QPen(QColor(40, 80, 160), 1.2));
    for (int y = 8; y <= 18; y += 3) p.drawLine(8, y, 16, y);
  } else if (key == "cls") {
    Grid(p);
    p.setPen(QPen(QColor(210, 30, 30), 2.4));
    p.drawLine(6, 6, 18, 18);
    p.drawLine(18, 6, 6, 18);
  } else if (key == "help") {
    p.setPen(QPen(QColor(20, 60, 140), 1.2));
    p.setBrush(QColor(70, 130, 220));
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    p.setPen(Qt::white);
    QFont font("DejaVu Sans", 11, QFont::Bold);
    p.setFont(font);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, "?");
  } else if (key == "zanbar") {
    p.setPen(QPen(QColor(20, 100, 60), 1.2));
    p.setBrush(QColor(90, 180, 120));
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(8, 2.5, 8, 19));
    p.drawLine(3, 12, 21, 12);
    p.drawLine(5, 7, 19, 7);
    p.drawLine(5, 17, 19, 17);
  }
}

}  // namespace

QIcon ToolbarIcon(std::string_view key) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawIcon(painter, key);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace zanbar::shell::ui
