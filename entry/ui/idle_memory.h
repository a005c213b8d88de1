// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace zanbar::entry::ui {

// The heap's whole free pages given back now; what the allocator does by itself only at the
// top of the heap.
void ReturnFreedMemory();

// Gives the heap's free pages back to the system once the pupil has paused (a second without a
// key or a click): the allocator keeps what each window and solution freed for later, and a
// session of sections leaves megabytes of it. Watches the application it is made with; the
// pause and what is done after it may be set for the tests.
class IdleMemoryReturn : public QObject {
 public:
  explicit IdleMemoryReturn(QObject& application, int pauseMilliseconds = 1000,
                            std::function<void()> afterPause = &ReturnFreedMemory);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTimer pause_;
};

}  // namespace zanbar::entry::ui
