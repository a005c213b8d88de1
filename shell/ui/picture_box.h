// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace zanbar::shell::ui {

// A picture box: its picture drawn at natural size from the top left corner, cut off at the
// box's edges, whatever the layout direction.
class PictureBox : public QWidget {
 public:
  using QWidget::QWidget;

  void SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
  }
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
  }

 private:
  QImage picture_;
};

}  // namespace zanbar::shell::ui
