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

// Watches the application's events and puts off a pause at key, mouse button and wheel events, so
// that what follows the pause runs only after a full quiet interval. Pointer movement does not
// count as input.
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

// The timer is only set up here; it first runs at the first Restart, and fires once for each pause
// that runs out.
TimerPause::TimerPause(int milliseconds, std::function<void()> afterPause) {
  timer_.setSingleShot(true);
  timer_.setInterval(milliseconds);
  QObject::connect(&timer_, &QTimer::timeout, std::move(afterPause));
}

IdleMemoryReturn::IdleMemoryReturn(QObject& application, Pause& pause) : pause_(pause) {
  application.installEventFilter(this);
}

bool IdleMemoryReturn::eventFilter(QObject* watched, QEvent* event) {
  // The event is only looked at: the base filter returns false, so it still reaches its receiver.
  if (IsInput(event->type())) pause_.Restart();
  return QObject::eventFilter(watched, event);
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace zanbar::entry::ui
