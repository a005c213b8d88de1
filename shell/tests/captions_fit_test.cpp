// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <string>
#include <vector>

#include "entry/tests/recording_messages.h"
#include "entry/ui/qt_text.h"
#include "sections/common/ui/entry_window.h"
#include "sections/section_table.h"
#include "shell/core/window_id.h"
#include "shell/ui/intro_window.h"
#include "shell/ui/main_window.h"

namespace zanbar::shell::ui {
namespace {

using entry::ui::FromQt;

// Room around a caption's control for ink that would be cut off.
constexpr int Spill = 40;

// The pixels where a picture differs from the blank one of the same size.
QRect Difference(const QImage& blank, const QImage& written) {
  QRect differing;
  for (int y = 0; y < blank.height(); ++y)
    for (int x = 0; x < blank.width(); ++x)
      if (blank.pixel(x, y) != written.pixel(x, y)) differing |= QRect(x, y, 1, 1);
  return differing;
}

// Where a label's text puts ink, in the label's coordinates, whether or not the label cuts it
// off: its text drawn as the label draws it, in its font, direction and alignment within its
// contents, but without clipping, on a picture with room all round.
QRect LabelInk(const QLabel& label) {
  const QRect contents = label.contentsRect();
  const Qt::LayoutDirection textDirection =
      label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const int alignment = QStyle::visualAlignment(textDirection, label.alignment());
  QImage blank(label.size() + QSize(2 * Spill, 2 * Spill), QImage::Format_RGB32);
  blank.fill(Qt::white);
  QImage written = blank;
  QPainter painter(&written);
  painter.setFont(label.font());
  painter.setLayoutDirection(label.layoutDirection());
  painter.setPen(Qt::black);
  painter.drawText(contents.translated(Spill, Spill), alignment | Qt::TextDontClip, label.text());
  painter.end();
  return Difference(blank, written).translated(-Spill, -Spill);
}

// The same for a button: a copy grown evenly on every side keeps its text's centre.
QRect ButtonInk(const QPushButton& button) {
  QPushButton copy(button.parentWidget());
  copy.setObjectName(button.objectName());
  copy.setFont(button.font());
  copy.setLayoutDirection(button.layoutDirection());
  copy.resize(button.size() + QSize(2 * Spill, 2 * Spill));
  const QImage blank = copy.grab().toImage();
  copy.setText(button.text());
  const QImage written = copy.grab().toImage();
  return Difference(blank, written).translated(-Spill, -Spill);
}

QRect ButtonContents(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// The part of a control that shows: its own rectangle as far as its window leaves it in view.
QRect InView(const QWidget& control, const QRect& inControl) {
  const QRect window = control.parentWidget()->rect().translated(-control.pos());
  return inControl & window;
}

std::string Describe(const QWidget& control, const QString& text) {
  return FromQt(control.window()->objectName() + " / " + control.parentWidget()->objectName() +
                " / " + control.objectName() + " \"" + text + "\"");
}

// Boxes, buttons and labels with a background of their own that share the caption's window:
// ink under them is hidden.
bool Covers(const QWidget& other) {
  return qobject_cast<const QLineEdit*>(&other) || qobject_cast<const QPushButton*>(&other) ||
         (qobject_cast<const QLabel*>(&other) &&
          (other.autoFillBackground() || other.styleSheet().contains("background")));
}

void ExpectClearOfNeighbours(const QWidget& control, const QRect& ink, const std::string& what) {
  const QRect placed = ink.translated(control.pos());
  for (QObject* child : control.parentWidget()->children()) {
    auto* other = qobject_cast<QWidget*>(child);
    if (other == nullptr || other == &control || other->isHidden() || !Covers(*other)) continue;
    EXPECT_FALSE(placed.intersects(other->geometry()))
        << what << " runs under " << FromQt(other->objectName());
  }
}

void ExpectCaptionsFit(const QWidget& window) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().trimmed().isEmpty() || label->isHidden()) continue;
    const std::string what = Describe(*label, label->text());
    const QRect ink = LabelInk(*label);
    if (ink.isEmpty()) continue;  // only spaces
    // The label clips its text to its contents.
    EXPECT_TRUE(InView(*label, label->contentsRect()).contains(ink))
        << what << ": ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
        << ink.height() << " in " << label->contentsRect().x() << "," << label->contentsRect().y()
        << " " << label->contentsRect().width() << "x" << label->contentsRect().height();
    ExpectClearOfNeighbours(*label, ink, what);
    // Off the window's left and right borders.
    const QRect inWindow(label->mapTo(&window, ink.topLeft()), ink.size());
    EXPECT_GE(inWindow.left(), 7) << what;
    EXPECT_LE(inWindow.right(), window.width() - 8) << what;
  }
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->text().trimmed().isEmpty() || button->isHidden()) continue;
    const std::string what = Describe(*button, button->text());
    const QRect ink = ButtonInk(*button);
    const QRect contents = ButtonContents(*button);
    EXPECT_TRUE(InView(*button, contents).contains(ink))
        << what << ": ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
        << ink.height() << " in " << contents.width() << "x" << contents.height();
  }
  for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, frame);
    const QFontMetrics metrics(frame->font());
    const std::string what = Describe(*frame, frame->title());
    EXPECT_TRUE(frame->rect().contains(title)) << what;
    EXPECT_LE(metrics.horizontalAdvance(frame->title()), title.width()) << what;
    EXPECT_LE(metrics.tightBoundingRect(frame->title()).height(), title.height()) << what;
    // Read first in a right-to-left window: at the frame's right.
    EXPECT_GT(title.center().x(), frame->width() / 2) << what;
  }
}

class CaptionsFitTest : public ::testing::Test {
 protected:
  CaptionsFitTest() : main(&messages) {
    main.resize(1280, 770);
    main.show();
    main.Load();
  }

  void ExpectWindowsFit(const std::vector<WindowId>& windows) {
    for (auto window : windows) {
      SCOPED_TRACE(std::string(WindowName(window)));
      auto* frame = main.Frame(window);
      ASSERT_NE(frame, nullptr);
      ExpectCaptionsFit(*frame->widget());
    }
  }

  entry::testing::RecordingMessages messages;
  MainWindow main;
};

TEST(IntroCaptionsFit, ButtonsShowWholeCaptions) {
  IntroWindow intro;
  ExpectCaptionsFit(intro);
}

TEST_F(CaptionsFitTest, EverySectionsWindowsShowWholeCaptions) {
  ExpectWindowsFit({WindowId::ChooserWindow});
  main.RunMenuItem("mnusetb");
  main.RunMenuItem("mnuinfo");
  main.RunMenuItem("mnusettings");
  for (const auto& section : sections::AllSections()) {
    SCOPED_TRACE(std::string(section.menuItem));
    main.RunMenuItem(section.menuItem);
    main.SectionPorts().solution.Show();
    ASSERT_NE(main.Entry(EntryWindowOf(section)), nullptr);
    // The quick-help and exercise pictures.
    for (QPushButton* button : main.Entry(EntryWindowOf(section))->findChildren<QPushButton*>())
      if (button->text() == QString::fromUtf8("م") || button->text() == QString::fromUtf8("ت"))
        button->click();
    ExpectCaptionsFit(*main.Entry(EntryWindowOf(section)));
    // The sections menu leaves the chooser, the settings and the about window open.
    std::vector<WindowId> open = {WindowId::ChooserWindow,   WindowId::StripWindow,
                                  WindowId::SolutionWindow,  WindowId::GraphSettingsWindow,
                                  WindowId::AboutWindow,     WindowId::QuickHelpWindow,
                                  WindowId::ExercisesWindow, WindowId::DisplaySettingsWindow};
    if (section.usesSheet) open.push_back(WindowId::SheetWindow);
    EXPECT_EQ(main.IsLoaded(WindowId::SheetWindow), section.usesSheet);
    ExpectWindowsFit(open);
  }
}

// The strip keeps to its 400 twips along the top, clear of the sheet and the entry window.
TEST_F(CaptionsFitTest, StripStaysAboveTheSheetAndTheEntryWindow) {
  for (const auto& section : sections::AllSections()) {
    SCOPED_TRACE(std::string(section.menuItem));
    main.RunMenuItem(section.menuItem);
    const QRect strip = main.Frame(WindowId::StripWindow)->geometry();
    EXPECT_EQ(strip.height(), entry::ui::Px(400));
    std::vector<WindowId> below = {EntryWindowOf(section)};
    if (section.usesSheet) below.push_back(WindowId::SheetWindow);
    for (auto window : below) {
      SCOPED_TRACE(std::string(WindowName(window)));
      auto* frame = main.Frame(window);
      ASSERT_NE(frame, nullptr);
      EXPECT_LT(strip.bottom(), frame->geometry().top());
    }
  }
}

}  // namespace
}  // namespace zanbar::shell::ui
