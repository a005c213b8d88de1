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

void SheetPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), canvas_.Image(), event->rect());
}

void SheetPicture::mouseMoveEvent(QMouseEvent* event) { emit PointerMoved(event->position()); }

}  // namespace zanbar::graph::ui
