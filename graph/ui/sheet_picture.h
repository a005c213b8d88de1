// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QWidget>

namespace zanbar::graph::ui {

class SheetCanvas;

// The sheet's drawing area on screen: shows the canvas at its natural size and reports the
// pointer as it moves, with or without a button held.
class SheetPicture : public QWidget {
  Q_OBJECT

 public:
  SheetPicture(const SheetCanvas& canvas, QWidget* parent);

 signals:
  void PointerMoved(QPointF pixel);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const SheetCanvas& canvas_;
};

}  // namespace zanbar::graph::ui
