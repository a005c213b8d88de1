// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/intro_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "entry/ui/qt_text.h"
#include "shell/ui/intro_drawing.h"
#include "shell/ui/intro_picture.h"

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

// The picture shipped inside the program is the one the drawing makes, and the intro shows it.
TEST(IntroPicture, IsWhatTheDrawingMakes) {
  const QImage shipped = IntroPicture(), drawn = DrawIntroPicture();
  ASSERT_EQ(shipped.size(), QSize(IntroPictureWidth, IntroPictureHeight));
  EXPECT_EQ(shipped, drawn);
  // Not a blank: the sky, the gold line and the title's ink are all there.
  EXPECT_EQ(shipped.pixel(200, 2), drawn.pixel(200, 2));
  EXPECT_NE(shipped.pixel(200, 2), shipped.pixel(200, 220));
  const IntroPictureLayout layout = LayOutIntroPicture();
  EXPECT_EQ(shipped.pixel(layout.line.center()), qRgb(250, 200, 80));
  int titleInk = 0;
  for (int y = layout.title.top(); y <= layout.title.bottom(); ++y)
    for (int x = layout.title.left(); x <= layout.title.right(); ++x)
      titleInk += qRed(shipped.pixel(x, y)) > 200;
  EXPECT_GT(titleInk, 200);

  IntroWindow intro;
  const auto* picture = intro.findChild<QLabel*>("Picture1");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32), shipped);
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
