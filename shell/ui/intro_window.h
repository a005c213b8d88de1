// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <vector>

namespace zanbar::shell::ui {

// The introductory picture's parts and where their ink lies, in the picture's pixels: the
// title, the gold line and the subtitle, and the faint symbols kept clear of all three.
struct IntroPictureLayout {
  struct Symbol {
    QString text;
    QPoint baseline;
    QRect ink;
  };
  QRect title, line, subtitle;
  std::vector<Symbol> symbols;
};
IntroPictureLayout LayOutIntroPicture();

// The first window: the introductory picture with OK and cancel.
class IntroWindow : public QDialog {
  Q_OBJECT

 public:
  explicit IntroWindow(QWidget* parent = nullptr);

 signals:
  void Accepted();  // Command1: open the main window
  // Once, just after the window is first painted: from then until the pupil answers the
  // program is idle.
  void Shown();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool painted_ = false;
};

}  // namespace zanbar::shell::ui
