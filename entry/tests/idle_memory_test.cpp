// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/idle_memory.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <vector>

namespace zanbar::entry::ui {
namespace {

// Memory goes back once, a pause after the last key or click, and never while the pupil types.
TEST(IdleMemoryReturn, ReturnsMemoryOncePauseAfterTheLastInput) {
  int returned = 0;
  IdleMemoryReturn idle(*QCoreApplication::instance(), 300, [&returned] { ++returned; });
  QLineEdit box;
  box.show();
  // Nothing before the first input.
  QTest::qWait(400);
  EXPECT_EQ(returned, 0);
  // Keys closer together than the pause keep putting it off.
  QElapsedTimer typing;
  typing.start();
  while (typing.elapsed() < 900) {
    QTest::keyClick(&box, Qt::Key_3);
    QTest::qWait(50);
  }
  EXPECT_EQ(returned, 0);
  QTest::qWait(1000);
  EXPECT_EQ(returned, 1);
  // A click starts the next pause.
  QTest::mouseClick(&box, Qt::LeftButton);
  QTest::qWait(1000);
  EXPECT_EQ(returned, 2);
  QTest::qWait(500);
  EXPECT_EQ(returned, 2);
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
