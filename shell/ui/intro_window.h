// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace zanbar::shell::ui {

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
