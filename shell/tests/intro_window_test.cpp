// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/intro_window.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "entry/ui/qt_text.h"

namespace zanbar::shell::ui {
namespace {

// OK opens the main window; cancel ends the program without it.
TEST(IntroWindow, OkAcceptsAndCancelRejects) {
  struct Case {
    const char* button;
    const char* caption;
    int result;
    int accepted;
  };
  const Case cases[] = {{"Command1", "موافق", QDialog::Accepted, 1},
                        {"Command2", "الغاء الامر", QDialog::Rejected, 0}};
  for (const auto& press : cases) {
    SCOPED_TRACE(press.button);
    IntroWindow intro;
    QSignalSpy accepted(&intro, &IntroWindow::Accepted);
    intro.show();
    auto* button = intro.findChild<QPushButton*>(press.button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(entry::ui::FromQt(button->text()), press.caption);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(intro.result(), press.result);
    EXPECT_EQ(accepted.count(), press.accepted);
    EXPECT_FALSE(intro.isVisible());
  }
}

TEST(IntroWindow, DesignedSizeCentredOnTheScreen) {
  IntroWindow intro;
  EXPECT_EQ(intro.size(), QSize(414, 278));
  const QRect screen = intro.screen()->geometry();
  EXPECT_LE(std::abs(intro.geometry().center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(intro.geometry().center().y() - screen.center().y()), 1);
  EXPECT_EQ(entry::ui::FromQt(intro.windowTitle()), "زنبار فى الرياضيات");
}

// The faint symbols keep clear of the title, the gold line, the subtitle and each other, and
// stay inside the picture.
TEST(IntroPicture, SymbolsKeepClearOfTheTexts) {
  const IntroPictureLayout layout = LayOutIntroPicture();
  ASSERT_EQ(layout.symbols.size(), 10u);
  const QRect picture(0, 0, 400, 223);
  EXPECT_TRUE(picture.contains(layout.title));
  EXPECT_TRUE(picture.contains(layout.subtitle));
  for (size_t placed = 0; placed < layout.symbols.size(); ++placed) {
    const auto& symbol = layout.symbols[placed];
    SCOPED_TRACE(entry::ui::FromQt(symbol.text));
    const QRect ink = symbol.ink.adjusted(-2, -2, 2, 2);
    EXPECT_TRUE(picture.contains(symbol.ink));
    EXPECT_FALSE(ink.intersects(layout.title));
    EXPECT_FALSE(ink.intersects(layout.line));
    EXPECT_FALSE(ink.intersects(layout.subtitle));
    for (size_t earlier = 0; earlier < placed; ++earlier)
      EXPECT_FALSE(ink.intersects(layout.symbols[earlier].ink));
  }
}

}  // namespace
}  // namespace zanbar::shell::ui
