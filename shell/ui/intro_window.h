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
};

}  // namespace zanbar::shell::ui
