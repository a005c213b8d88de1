// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/sheet_window.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <string>

#include "entry/ui/shown_numbers.h"
#include "graph/core/sheet_geometry.h"

namespace zanbar::graph::ui {
namespace {

// Checks the sheet window through its child widget "Picture1" and its canvas: the picture's place
// and size, the units in which pointer moves are signalled, and that drawing reaches the screen.
// The last test changes a digits setting that reaches open sheets without being passed to them, so
// it puts Western digits back before it compares.
TEST(SheetWindow, PictureCoversTheDrawingAreaFromTheTopLeft) {
  SheetWindow window;
  auto* picture = window.findChild<QWidget*>("Picture1");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->geometry(), QRect(0, 0, SheetWidthPixels, SheetHeightPixels));
  EXPECT_TRUE(picture->hasMouseTracking());
  EXPECT_EQ(window.Canvas().Image().size(), picture->size());
}

TEST(SheetWindow, PointerMovesAreReportedInSheetUnits) {
  SheetWindow window;
  window.resize(453, 453);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* picture = window.findChild<QWidget*>("Picture1");
  ASSERT_NE(picture, nullptr);
  QSignalSpy moved(&window, &SheetWindow::PointerMoved);
  struct Case {
    QPoint pixel;
    bool buttonHeld;
    double sx, sy;
  };
  // Across, 8 pixels make a unit; down, 16 do: pixel 100, 50 gives 100 / 8 = 12.5 and 50 / 16 =
  // 3.125.
  const Case cases[] = {
      {{224, 224}, false, 28, 14},
      {{1, 0}, false, 0.125, 0},  // QTest takes 0, 0 for the middle of the widget
      {{100, 50}, false, 12.5, 3.125},
      {{238, 252}, true, 29.75, 15.75},
      {{452, 1}, true, 56.5, 0.0625},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("pixel " + std::to_string(c.pixel.x()) + ", " + std::to_string(c.pixel.y()));
    // Pressing one pixel away leaves a real move to make while the button is down; clearing the
    // spy afterwards drops anything the press itself reported.
    if (c.buttonHeld) QTest::mousePress(picture, Qt::LeftButton, {}, c.pixel - QPoint(1, 1));
    moved.clear();
    QTest::mouseMove(picture, c.pixel);
    if (c.buttonHeld) QTest::mouseRelease(picture, Qt::LeftButton, {}, c.pixel);
    ASSERT_GE(moved.count(), 1);
    const auto& arguments = moved.first();
    EXPECT_DOUBLE_EQ(arguments.at(0).toDouble(), c.sx);
    EXPECT_DOUBLE_EQ(arguments.at(1).toDouble(), c.sy);
  }
}

TEST(SheetWindow, PictureShowsWhatIsDrawn) {
  SheetWindow window;
  auto* picture = window.findChild<QWidget*>("Picture1");
  ASSERT_NE(picture, nullptr);
  window.Canvas().SetPenColour({255, 0, 0});
  window.Canvas().Line(SheetX(-2), SheetY(1), SheetX(2), SheetY(1));
  // QImage's comparison takes the format into account, so the grabbed picture is converted first.
  const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, window.Canvas().Image());
}

// An open sheet shows its axes' numbers in the digits the pupil chooses at once, with the graph.
TEST(SheetWindow, ChosenDigitsShowAtOnceUnderTheGraph) {
  auto& digits = entry::ui::ShownDigits::Setting();
  const auto draw = [](SheetCanvas& canvas) {
    canvas.SetPenColour({255, 0, 0});
    canvas.SetPenWidth(3);
    canvas.Line(SheetX(-7), SheetY(-3.5), SheetX(7), SheetY(3.5));
  };
  SheetWindow window;
  draw(window.Canvas());
  const QImage western = window.Canvas().Image().copy();
  digits.Choose(entry::Digits::ArabicIndic);
  // Made after the choice, this canvas has the new digits from the start and serves as the model
  // for the redrawn window.
  SheetCanvas fresh;
  draw(fresh);
  const QImage expected = fresh.Image().copy();
  const QImage shown = window.Canvas().Image().copy();
  digits.Choose(entry::Digits::Western);
  EXPECT_EQ(shown, expected);
  // Without this, a choice that changed nothing would pass, as both pictures would still be
  // Western.
  EXPECT_NE(shown, western);
  // Switching back must restore the numbers and keep the red line.
  EXPECT_EQ(window.Canvas().Image(), western);
}

}  // namespace
}  // namespace zanbar::graph::ui
