// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>

namespace zanbar::shell::ui {

// A child window's frame. Closing it, by its close box or from code, unloads the window.
class ChildFrame : public QMdiSubWindow {
  Q_OBJECT

 public:
  ChildFrame() {
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's menus own the keyboard: Ctrl+W chooses a section, not "close".
    for (QAction* action : systemMenu()->actions()) action->setShortcut(QKeySequence());
  }

 signals:
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override {
    emit Closing();
    QMdiSubWindow::closeEvent(event);
  }
};

}  // namespace zanbar::shell::ui
