// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/idle_memory.h"

#include <QEvent>
#include <cstdlib>  // names the C library
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zanbar::entry::ui {
namespace {

// Runs an action once input has paused: a filter on the application picks out keys, mouse buttons
// and the wheel, and each of these restarts a single-shot timer whose timeout calls the action.
// Nothing runs before the first input.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}

}  // namespace

IdleMemoryReturn::IdleMemoryReturn(QObject& application, int pauseMilliseconds,
                                   std::function<void()> afterPause) {
  pause_.setSingleShot(true);
  pause_.setInterval(pauseMilliseconds);
  connect(&pause_, &QTimer::timeout, this, std::move(afterPause));
  application.installEventFilter(this);
}

bool IdleMemoryReturn::eventFilter(QObject* watched, QEvent* event) {
  if (IsInput(event->type())) pause_.start();
  // The base filter returns false, so the event still reaches its receiver.
  return QObject::eventFilter(watched, event);
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace zanbar::entry::ui
