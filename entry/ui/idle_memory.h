// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace zanbar::entry::ui {

// The heap's whole free pages given back now; what the allocator does by itself only at the
// top of the heap.
void ReturnFreedMemory();

// A pause that each input puts off: the program's runs on a real timer, the tests' on a clock
// of their own.
class Pause {
 public:
  virtual ~Pause() = default;
  // Starts the pause again from now.
  virtual void Restart() = 0;
};

// A pause of a number of milliseconds on a single-shot timer, then what follows it.
class TimerPause : public Pause {
 public:
  TimerPause(int milliseconds, std::function<void()> afterPause);
  void Restart() override { timer_.start(); }

 private:
  QTimer timer_;
};

// Gives the heap's free pages back to the system once the pupil has paused (a second without a
// key or a click): the allocator keeps what each window and solution freed for later, and a
// session of sections leaves megabytes of it. Watches the application it is made with, and
// restarts the pause at each key, click or wheel turn.
class IdleMemoryReturn : public QObject {
 public:
  IdleMemoryReturn(QObject& application, Pause& pause);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Pause& pause_;
};

}  // namespace zanbar::entry::ui
