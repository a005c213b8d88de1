// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/ui/click_sheet.h"

#include <QMouseEvent>

#include "graph/core/sheet_geometry.h"
#include "graph/ui/sheet_picture.h"

namespace zanbar::practice::ui {

// Turns mouse presses on a drawn sheet into points in graph units, and rings points on that sheet.
// The picture shows canvas_ and is as large as the widget, so presses land on it and eventFilter
// passes them on as Clicked. PixelOf goes the other way, from graph units to pixels, and MarkPoint
// draws on the canvas in sheet units.
ClickSheet::ClickSheet(QWidget* parent)
    : QWidget(parent), picture_(new graph::ui::SheetPicture(canvas_, this)) {
  setObjectName("Sheet");
  // The sheet reads the same whatever the window's direction: x grows to the right.
  setLayoutDirection(Qt::LeftToRight);
  setFixedSize(picture_->size());
  picture_->installEventFilter(this);
  canvas_.SetOnChanged([this] { picture_->update(); });
  canvas_.Clear();
}

QPointF ClickSheet::PixelOf(double x, double y) {
  return {graph::SheetX(x) * graph::PixelsPerCellAcross,
          graph::SheetY(y) * graph::PixelsPerCellDown};
}

void ClickSheet::MarkPoint(double x, double y, bool right) {
  canvas_.SetPenWidth(2);
  canvas_.SetPenColour(right ? entry::Rgb{0, 150, 0} : entry::Rgb{200, 0, 0});
  canvas_.Circle(graph::SheetX(x), graph::SheetY(y), 0.6);
}

bool ClickSheet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture_ && event->type() == QEvent::MouseButtonPress) {
    const QPointF pixel = static_cast<QMouseEvent*>(event)->position();
    emit Clicked(graph::GraphX(pixel.x() / graph::PixelsPerCellAcross),
                 graph::GraphY(pixel.y() / graph::PixelsPerCellDown));
    // The press ends here and does not reach the picture's own handler.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zanbar::practice::ui
