// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/child_windows.h"

#include <QMdiArea>

#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "shell/ui/child_frame.h"

namespace zanbar::shell::ui {

using entry::ui::Px;
using entry::ui::ToQt;

// Keeps one frame for each loaded window id, from Open until that frame closes. Open wraps the
// content in a ChildFrame, sizes and places it, records it in frames_ and listens for its Closing
// signal. Unload only asks the frame to close, so the close box and the program end in the same
// handler, which drops the entry and then calls unloaded_.
ChildWindows::ChildWindows(QMdiArea& area, std::function<void(WindowId, QWidget&)> unloaded)
    : area_(area), unloaded_(std::move(unloaded)) {}

bool ChildWindows::IsLoaded(WindowId window) const {
  // An entry may hold a null pointer, since QPointer clears itself when its frame is destroyed;
  // such a window counts as not loaded.
  auto found = frames_.find(window);
  return found != frames_.end() && found->second;
}

QMdiSubWindow* ChildWindows::Frame(WindowId window) const {
  return IsLoaded(window) ? frames_.at(window).data() : nullptr;
}

QWidget* ChildWindows::FrameContent(QMdiSubWindow& frame) { return frame.widget(); }

void ChildWindows::Unload(WindowId window) {
  if (auto* frame = Frame(window)) frame->close();
}

void ChildWindows::ForgetAll() {
  // Set first: the Closing handler tests this flag before it touches the map.
  ending_ = true;
  frames_.clear();
}

QMdiSubWindow* ChildWindows::Open(WindowId window, QWidget* content,
                                  const entry::ui::WindowDesign& design) {
  auto* frame = new ChildFrame;
  frame->setWidget(content);
  Qt::WindowFlags flags = Qt::SubWindow;
  if (design.frameless) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
  }
  area_.addSubWindow(frame, flags);
  frame->setWindowTitle(entry::ui::Shown(design.caption));  // a caption may hold a number
  if (design.clientSize) {
    content->setFixedSize(Px(design.width), Px(design.height));
    frame->adjustSize();
    frame->setFixedSize(frame->size());
  } else {
    // Here the design gives the outer size, which grows when the controls, with a 4 pixel margin,
    // need more room.
    QSize outer(Px(design.width), Px(design.height));
    if (!design.clipsContent) {
      const QRect controls = content->childrenRect();
      content->setMinimumSize(controls.right() + 4, controls.bottom() + 4);
      outer = outer.expandedTo(frame->minimumSizeHint());
    }
    frame->setFixedSize(outer);
  }
  // A negative top leaves the placing to the MDI area.
  if (design.top >= 0) frame->move(Px(design.left), Px(design.top));
  // The frame takes the skin from the main window it stands in; a sheet of its own would only
  // repeat every rule for each of its controls.
  frames_[window] = frame;
  QObject::connect(frame, &ChildFrame::Closing, &area_, [this, window, frame] {
    // A frame that closes after another took its id must not unload its successor.
    if (ending_ || frames_[window] != frame) return;
    // Erased before the call, so unloaded_ already finds the window not loaded; the frame and its
    // content still exist, as Closing comes before the close event is handled.
    frames_.erase(window);
    unloaded_(window, *frame->widget());
  });
  frame->show();
  return frame;
}

}  // namespace zanbar::shell::ui
