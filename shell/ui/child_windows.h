// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <functional>
#include <map>

#include "entry/ui/window_design.h"
#include "shell/core/window_id.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace zanbar::shell::ui {

// The main window's child windows: a window is loaded while its frame exists, and closing the
// frame, by its close box or from code, unloads it.
class ChildWindows {
 public:
  // `unloaded` runs for each window the pupil or the program closes, after it is forgotten.
  ChildWindows(QMdiArea& area, std::function<void(WindowId, QWidget&)> unloaded);

  bool IsLoaded(WindowId window) const;
  QMdiSubWindow* Frame(WindowId window) const;
  // The window's content, when loaded.
  template <typename Window>
  Window* Content(WindowId window) const {
    auto* frame = Frame(window);
    return frame ? static_cast<Window*>(FrameContent(*frame)) : nullptr;
  }

  // Frames the content as designed, places it and shows it.
  QMdiSubWindow* Open(WindowId window, QWidget* content, const entry::ui::WindowDesign& design);
  void Unload(WindowId window);
  // Ending the program runs no more handlers: the windows go without unloading.
  void ForgetAll();

 private:
  static QWidget* FrameContent(QMdiSubWindow& frame);

  QMdiArea& area_;
  std::function<void(WindowId, QWidget&)> unloaded_;
  std::map<WindowId, QPointer<QMdiSubWindow>> frames_;
  bool ending_ = false;
};

}  // namespace zanbar::shell::ui
