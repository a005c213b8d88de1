// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/sheet_window.h"

#include <QGuiApplication>

#include "entry/ui/shown_numbers.h"
#include "graph/core/sheet_geometry.h"
#include "graph/ui/sheet_picture.h"

namespace zanbar::graph::ui {

// Joins a canvas to the widget that shows it and passes pointer movements on in sheet units. The
// canvas must exist before the picture, whose constructor asks it for its size. Drawing flows from
// the canvas through its callback to a repaint, and a change of digits makes the canvas redo its
// grid, which ends in that same callback.
SheetWindow::SheetWindow(QWidget* parent)
    : QWidget(parent),
      canvas_(qGuiApp->devicePixelRatio()),
      picture_(new SheetPicture(canvas_, this)) {
  setLayoutDirection(Qt::RightToLeft);
  picture_->setObjectName("Picture1");
  picture_->setAccessibleName(QString::fromUtf8("الشبكة البيانية"));  // the squared sheet
  picture_->move(0, 0);
  canvas_.SetOnChanged([this] { picture_->update(); });
  // With this window as context, Qt drops the connection when the window is destroyed.
  connect(&entry::ui::ShownDigits::Setting(), &entry::ui::ShownDigits::Changed, this,
          [this] { canvas_.ShowChosenDigits(); });
  connect(picture_, &SheetPicture::PointerMoved, this, [this](QPointF pixel) {
    // At 8 pixels across and 16 down, pixel (224, 224) is reported as (28, 14).
    emit PointerMoved(pixel.x() / PixelsPerCellAcross, pixel.y() / PixelsPerCellDown);
  });
}

const entry::ui::WindowDesign& SheetWindow::Design() {
  static const entry::ui::WindowDesign design{.name = "Frmback",
                                              .caption = " التمثيل البياني",
                                              .width = 6795,
                                              .height = 6795,
                                              .top = 400,
                                              .left = 1700,
                                              .clipsContent = true};
  return design;
}

}  // namespace zanbar::graph::ui
