// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/sheet_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "graph/ui/sheet_canvas.h"

namespace zanbar::graph::ui {

SheetPicture::SheetPicture(const SheetCanvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
  setFixedSize(canvas.Image().size());
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The sheet drawn at the screen's ratio where there is one, device pixel for device pixel.
void SheetPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage& sharp = canvas_.SharpImage();
  const QRect area = event->rect();
  if (sharp.isNull() || sharp.devicePixelRatio() != devicePixelRatioF()) {
    painter.drawImage(area, canvas_.Image(), area);
    return;
  }
  const qreal ratio = sharp.devicePixelRatio();
  painter.drawImage(
      area, sharp,
      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void SheetPicture::mouseMoveEvent(QMouseEvent* event) { emit PointerMoved(event->position()); }

}  // namespace zanbar::graph::ui
