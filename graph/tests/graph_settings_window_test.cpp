// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/graph_settings_window.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <deque>
#include <optional>
#include <vector>

#include "entry/ui/dialogs.h"
#include "graph/core/sheet_geometry.h"
#include "graph/ui/sheet_canvas.h"

namespace zanbar::graph::ui {
namespace {

// Answers the colour dialog with queued replies and records the colour it starts from;
// puts the desktop's dialog back afterwards.
class ScriptedColourDialog {
 public:
  // Keeps the current handler before replacing it. The new one captures this, so the object must
  // live for as long as a window may open the dialog.
  ScriptedColourDialog() : saved_(entry::ui::CurrentDialogs().chooseColour) {
    entry::ui::CurrentDialogs().chooseColour = [this](QWidget*, const QColor& current) {
      startedFrom.push_back(current);
      // front() needs a queued reply, so a test must queue one for each click; an empty optional
      // stands for a cancel.
      std::optional<QColor> reply = replies.front();
      replies.pop_front();
      return reply;
    };
  }
  ~ScriptedColourDialog() { entry::ui::CurrentDialogs().chooseColour = saved_; }

  std::deque<std::optional<QColor>> replies;
  std::vector<QColor> startedFrom;

 private:
  decltype(entry::ui::Dialogs::chooseColour) saved_;
};

// A sheet that counts how often the window reaches for it.
struct CountedSheet {
  SheetCanvas canvas;
  int touches = 0;
  // The lambda spells out its reference return type, because a deduced one would be a SheetCanvas
  // by value and the window would draw on a copy. It also captures this, so the sheet must outlive
  // the window.
  std::function<SheetPort&()> Access() {
    return [this]() -> SheetPort& {
      ++touches;
      return canvas;
    };
  }
  // The colour a line drawn now comes out in.
  QColor PenColour() {
    // Draws on the canvas directly, not through Access, so looking at the colour does not add to
    // touches.
    canvas.Line(SheetX(-1), SheetY(5), SheetX(1), SheetY(5));
    // Samples pixel (238, 84), between the vertical axis at 224 and the end of the line at 252.
    return canvas.Image().pixelColor(static_cast<int>(SheetX(0.5) * PixelsPerCellAcross),
                                     static_cast<int>(SheetY(5) * PixelsPerCellDown));
  }
};

void ClickColourButton(GraphSettingsWindow& window) {
  auto* button = window.findChild<QPushButton*>("Command1");
  // In a helper this assertion leaves only the helper; the calling test runs on.
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

TEST(GraphSettingsWindow, ConfirmedColourBecomesThePenColour) {
  ScriptedColourDialog dialog;
  CountedSheet sheet;
  GraphSettingsWindow window(sheet.Access());
  dialog.replies = {QColor(255, 0, 0), QColor(0, 0, 255)};
  ClickColourButton(window);
  EXPECT_EQ(sheet.PenColour(), QColor(255, 0, 0));
  ClickColourButton(window);
  EXPECT_EQ(sheet.PenColour(), QColor(0, 0, 255));
  // Each dialog starts from the colour chosen before, the first from black.
  const std::vector<QColor> expected = {QColor(0, 0, 0), QColor(255, 0, 0)};
  EXPECT_EQ(dialog.startedFrom, expected);
  // One touch for each confirmed colour; the checks through PenColour are not counted.
  EXPECT_EQ(sheet.touches, 2);
}

TEST(GraphSettingsWindow, CancelLeavesThePenAsItWas) {
  ScriptedColourDialog dialog;
  CountedSheet sheet;
  {
    // The inner scope destroys the first window while the sheet lives on, so the second window
    // meets a sheet whose pen is already red.
    GraphSettingsWindow window(sheet.Access());
    dialog.replies = {QColor(255, 0, 0), std::nullopt};
    ClickColourButton(window);
    ClickColourButton(window);
    EXPECT_EQ(sheet.PenColour(), QColor(255, 0, 0));
  }
  // A new window starts again from black; cancelling it keeps the sheet's red too.
  GraphSettingsWindow again(sheet.Access());
  dialog.replies = {std::nullopt};
  ClickColourButton(again);
  EXPECT_EQ(sheet.PenColour(), QColor(255, 0, 0));
  const std::vector<QColor> expected = {QColor(0, 0, 0), QColor(255, 0, 0), QColor(0, 0, 0)};
  EXPECT_EQ(dialog.startedFrom, expected);
  // Three clicks, but only the first was confirmed.
  EXPECT_EQ(sheet.touches, 1) << "a cancel does not load the sheet";
}

TEST(GraphSettingsWindow, TitleFitsOnOneLine) {
  CountedSheet sheet;
  GraphSettingsWindow window(sheet.Access());
  const auto* title = window.findChild<QLabel*>("Label1");
  ASSERT_NE(title, nullptr);
  const QFontMetrics metrics(title->font());
  // Measured with the label's own font against the space inside its margins.
  EXPECT_LE(metrics.horizontalAdvance(title->text()), title->contentsRect().width());
  EXPECT_LE(metrics.height(), title->contentsRect().height());
}

TEST(GraphSettingsWindow, OkAsksToClose) {
  CountedSheet sheet;
  GraphSettingsWindow window(sheet.Access());
  // The spy has to be connected before the click, or it would miss the signal.
  QSignalSpy closing(&window, &GraphSettingsWindow::CloseRequested);
  auto* ok = window.findChild<QPushButton*>("Command2");
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(closing.count(), 1);
  // The sheet is fetched only for a new colour, so closing leaves it alone.
  EXPECT_EQ(sheet.touches, 0);
}

// Made shorter beside other windows, it keeps its OK button whole above its bottom edge and
// below the colour's frame; at its designed height the button stands where it was designed.
TEST(GraphSettingsWindow, ShorterItKeepsItsOkButtonInside) {
  SheetCanvas canvas;
  GraphSettingsWindow window([&]() -> SheetPort& { return canvas; });
  auto* ok = window.findChild<QPushButton*>("Command2");
  auto* frame = window.findChild<QWidget*>("Frame1");
  ASSERT_TRUE(ok && frame);
  window.show();
  window.resize(333, 288);  // 4320 twips
  EXPECT_EQ(ok->y(), 248);  // 3720 twips
  for (const int height : {250, 200, GraphSettingsWindow::SmallestHeight()}) {
    SCOPED_TRACE(height);
    window.resize(333, height);
    EXPECT_LE(ok->geometry().bottom(), height - 1);
    EXPECT_GT(ok->y(), frame->geometry().bottom());
  }
  EXPECT_LT(GraphSettingsWindow::SmallestHeight(), 288);
}

}  // namespace
}  // namespace zanbar::graph::ui
