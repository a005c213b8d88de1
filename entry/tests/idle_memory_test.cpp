// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/idle_memory.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zanbar::entry::ui {
namespace {

// A pause on a clock the test moves: it runs out when the clock passes its end, once.
class FakeClockPause : public Pause {
 public:
  FakeClockPause(int milliseconds, std::function<void()> afterPause)
      : length_(milliseconds), afterPause_(std::move(afterPause)) {}
  void Restart() override { end_ = now_ + length_; }
  void Advance(int milliseconds) {
    now_ += milliseconds;
    if (end_ && now_ >= *end_) {
      end_.reset();
      afterPause_();
    }
  }

 private:
  int length_, now_ = 0;
  std::optional<int> end_;
  std::function<void()> afterPause_;
};

// Memory goes back once, a pause after the last key or click, and never while the pupil types.
TEST(IdleMemoryReturn, ReturnsMemoryOncePauseAfterTheLastInput) {
  int returned = 0;
  FakeClockPause pause(300, [&returned] { ++returned; });
  IdleMemoryReturn idle(*QCoreApplication::instance(), pause);
  QLineEdit box;
  box.show();
  // Nothing before the first input, nor for what is not input.
  pause.Advance(400);
  QEvent notInput(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&box, &notInput);
  pause.Advance(400);
  EXPECT_EQ(returned, 0);
  // Keys closer together than the pause keep putting it off.
  for (int typed = 0; typed < 18; ++typed) {
    QTest::keyClick(&box, Qt::Key_3);
    pause.Advance(50);
  }
  EXPECT_EQ(returned, 0);
  pause.Advance(249);
  EXPECT_EQ(returned, 0);
  pause.Advance(1);
  EXPECT_EQ(returned, 1);
  pause.Advance(1000);
  EXPECT_EQ(returned, 1);
  // A click starts the next pause, and a wheel turn too.
  QTest::mouseClick(&box, Qt::LeftButton);
  pause.Advance(300);
  EXPECT_EQ(returned, 2);
  QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&box, &wheel);
  pause.Advance(300);
  EXPECT_EQ(returned, 3);
  pause.Advance(500);
  EXPECT_EQ(returned, 3);
}

// Returning memory leaves every live block as it was.
TEST(IdleMemoryReturn, LiveBlocksSurviveTheReturn) {
  std::vector<std::vector<int>> blocks;
  for (int i = 0; i < 2000; ++i) blocks.emplace_back(512, i);
  for (int i = 0; i < 2000; i += 2) blocks[i] = {};
  ReturnFreedMemory();
  for (int i = 1; i < 2000; i += 2) {
    ASSERT_EQ(blocks[i].size(), 512u);
    ASSERT_EQ(blocks[i].front(), i);
    ASSERT_EQ(blocks[i].back(), i);
  }
}

}  // namespace
}  // namespace zanbar::entry::ui
