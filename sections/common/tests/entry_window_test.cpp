// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/ui/entry_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/linear/core/linear_design.h"
#include "sections/linear/core/linear_section.h"
#include "sections/pair/core/pair_design.h"
#include "sections/pair/core/pair_section.h"
#include "sections/section_table.h"

namespace zanbar::sections::ui {
namespace {

using entry::ControlKind;
using entry::ui::FromQt;
using entry::ui::Px;

// Every section's window, built from its design: each control at its place with its text,
// the preview and result boxes locked, the tab order as designed.
TEST(EntryWindow, BuildsEveryControlAsDesigned) {
  for (const auto& section : AllSections()) {
    testing::FakePorts fakes;
    EntryWindow window(section.makeForm(), fakes.ports);
    const auto& design = window.Form().Design();
    SCOPED_TRACE(std::string(design.name));
    for (const auto& control : design.controls) {
      SCOPED_TRACE(std::string(control.name));
      QWidget* widget = window.Control(control.name);
      // Labels may reach further left when the installed font runs wider; the rest stay put.
      const QRect place(Px(control.left), Px(control.top), Px(control.width), Px(control.height));
      if (control.kind == ControlKind::Label || control.kind == ControlKind::SkinLabel) {
        EXPECT_EQ(widget->geometry().right(), place.right());
        EXPECT_EQ(widget->geometry().top(), place.top());
      } else {
        EXPECT_EQ(widget->geometry(), place);
      }
      if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        EXPECT_EQ(FromQt(box->text()), control.text);
        EXPECT_EQ(box->isReadOnly(), control.kind == ControlKind::LockedBox);
      } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        EXPECT_EQ(FromQt(button->text()), control.text);
        EXPECT_EQ(FromQt(button->toolTip()), control.toolTip);
      } else {
        EXPECT_TRUE(FromQt(qobject_cast<QLabel*>(widget)->text()).ends_with(control.text));
      }
    }
    for (size_t i = 1; i < design.tabOrder.size(); ++i) {
      QWidget* next = window.Control(design.tabOrder[i - 1])->nextInFocusChain();
      while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
      EXPECT_EQ(next->property("control").toString().toStdString(), design.tabOrder[i]);
    }
    EXPECT_TRUE(fakes.Untouched());
  }
}

// Preview and result boxes read right to left whatever they hold, so the pair's x stands on
// the right as in the strip's "(س ، ص)"; the handlers read back exactly what they wrote.
TEST(EntryWindow, LockedBoxesReadRightToLeftWithTheirTextUntouched) {
  for (const auto& section : AllSections()) {
    testing::FakePorts fakes;
    EntryWindow window(section.makeForm(), fakes.ports);
    window.resize(400, 600);
    window.show();
    for (const auto& control : window.Form().Design().controls) {
      if (control.kind != ControlKind::LockedBox) continue;
      SCOPED_TRACE(std::string(window.Form().Design().name) + " " + std::string(control.name));
      auto* box = qobject_cast<QLineEdit*>(window.Control(control.name));
      for (const char* text : {"\n(3،-2)", "{(2،  1)}", "2س+(1)ص=5"}) {
        window.SetText(control.name, text);
        EXPECT_EQ(window.Text(control.name), text);
        // The start of the text lies at its right end.
        EXPECT_EQ(box->cursorPositionAt(QPoint(box->width() - 6, box->height() / 2)), 0);
      }
    }
  }
}

// Controls that name no font of their own take the window's, bold included: the ordered
// pair's value boxes are in its bold window font.
TEST(EntryWindow, ControlsWithoutAFontTakeTheWindowsBoldFont) {
  testing::FakePorts fakes;
  EntryWindow window(FindSection(pair::kCommand)->makeForm(), fakes.ports);
  for (auto name : {pair::kCoordinateX, pair::kCoordinateY}) {
    SCOPED_TRACE(name);
    const QFont font = window.Control(name)->font();
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.pointSizeF(), 12);
    EXPECT_EQ(font.family(), window.font().family());
  }
}

TEST(EntryWindow, TypingRunsTheChangeHandlerAndTheKeyFilter) {
  testing::FakePorts fakes;
  EntryWindow window(FindSection(pair::kCommand)->makeForm(), fakes.ports);
  window.Load();
  auto* xBox = qobject_cast<QLineEdit*>(window.Control(pair::kCoordinateX));
  xBox->clear();
  // Letters and most signs never reach the box; digits, "-", "." and Arabic letters do.
  QTest::keyClicks(xBox, "a-1.5+/");
  QKeyEvent arabicLetter(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("س"));
  QApplication::sendEvent(xBox, &arabicLetter);
  EXPECT_EQ(window.Text(pair::kCoordinateX), "-1.5س");
  EXPECT_EQ(window.Text(pair::kPreviewBox), "\n(-1.5س، )");
  // Text written from code runs the change handler too, and the line feed survives the box.
  window.SetText(pair::kCoordinateY, "4");
  EXPECT_EQ(window.Text(pair::kPreviewBox), "\n(-1.5س،4)");
  window.SetEnabled(pair::kPlotButton, false);
  EXPECT_FALSE(window.Control(pair::kPlotButton)->isEnabled());
  window.SetVisible(pair::kPreviewBox, false);
  EXPECT_FALSE(window.Visible(pair::kPreviewBox));
  EXPECT_THROW(window.Text(pair::kPlotButton), std::out_of_range);
}

// A box still holding the blank mark is taken whole when it gets the focus, however it gets
// it, so that typing replaces the mark instead of standing beside it: "1", not "1 ".
TEST(EntryWindow, ABlankBoxIsReplacedByWhatIsTyped) {
  testing::FakePorts fakes;
  EntryWindow window(FindSection(linear::kCommand)->makeForm(), fakes.ports);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (const Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::MouseFocusReason}) {
    SCOPED_TRACE(static_cast<int>(reason));
    auto* box = qobject_cast<QLineEdit*>(window.Control(linear::kCoefficientB));
    window.SetText(linear::kCoefficientB, " ");
    box->setCursorPosition(1);
    window.Control(linear::kCoefficientA)->setFocus(reason);
    box->setFocus(reason);
    QCoreApplication::processEvents();  // after the box's own handling of the focus
    QTest::keyClicks(box, "1");
    EXPECT_EQ(window.Text(linear::kCoefficientB), "1");
    EXPECT_EQ(window.Text(linear::kPreviewBox).find("1 "), std::string::npos);
  }
}

TEST(EntryWindow, ButtonsReachTheirHandlers) {
  testing::FakePorts fakes;
  EntryWindow window(FindSection(linear::kCommand)->makeForm(), fakes.ports);
  window.SetText(linear::kCoefficientA, "4");
  QTest::mouseClick(qobject_cast<QPushButton*>(window.Control(linear::kClearButton)),
                    Qt::LeftButton);
  EXPECT_EQ(window.Text(linear::kCoefficientA), "");
  EXPECT_EQ(window.Text(linear::kPreviewBox), "س+()=");
}

// A number in a box is seen from its sign: a short one whole in a font shrunk to fit, a long
// one from its start once the pupil leaves the box; a preview always from its start.
TEST(EntryWindow, BoxesShowTheStartOfWhatTheyHold) {
  for (const auto& section : AllSections()) {
    testing::FakePorts fakes;
    EntryWindow window(section.makeForm(), fakes.ports);
    window.resize(800, 600);
    window.show();
    for (const auto& control : window.Form().Design().controls) {
      if (control.kind != ControlKind::TextBox && control.kind != ControlKind::LockedBox) continue;
      SCOPED_TRACE(std::string(window.Form().Design().name) + " " + std::string(control.name));
      auto* box = qobject_cast<QLineEdit*>(window.Control(control.name));
      const QString shortNumber = QStringLiteral("-10");
      box->setText(shortNumber);
      EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(shortNumber), box->width() - 8);
      const QString longNumber = QStringLiteral("-1234567890123456789012345678901234567890");
      box->setText(longNumber);
      if (control.kind == ControlKind::TextBox) {
        // Typed with the cursor at its end, then left.
        EXPECT_EQ(box->cursorPosition(), longNumber.size());
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &left);
      }
      EXPECT_EQ(box->cursorPosition(), 0);
    }
  }
}

// A negative number in a box reads as in the preview under it, its sign on the right of its
// digits, even after the box was emptied under a left-to-right keyboard: the box draws as it
// does set right to left, and not as it does set left to right.
TEST(EntryWindow, NumberBoxesReadRightToLeftLikeThePreview) {
  testing::FakePorts fakes;
  EntryWindow window(FindSection(linear::kCommand)->makeForm(), fakes.ports);
  window.show();
  auto* box = qobject_cast<QLineEdit*>(window.Control(linear::kCoefficientA));
  box->clear();
  // As a Western keyboard leaves an empty box: left to right.
  QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
  QApplication::sendEvent(box, &leftToRight);
  QTest::keyClicks(box, "-10");
  ASSERT_EQ(box->text(), "-10");
  const auto drawnSetTo = [box](Qt::Key direction) {
    QKeyEvent set(QEvent::KeyPress, direction, Qt::NoModifier);
    QApplication::sendEvent(box, &set);
    return box->grab().toImage();
  };
  const QImage asBuilt = box->grab().toImage();
  EXPECT_NE(asBuilt, drawnSetTo(Qt::Key_Direction_L));
  EXPECT_EQ(asBuilt, drawnSetTo(Qt::Key_Direction_R));
}

// An exponent in Arabic-Indic digits keeps its sign with a mark the pupil never meets: the text
// reads back as typed, the cursor never stops on the mark, and deleting beside it deletes what
// the pupil sees there.
TEST(EntryWindow, AnExponentInArabicIndicDigitsIsEditedAsItIsSeen) {
  auto& digits = entry::ui::ShownDigits::Setting();
  digits.Choose(entry::Digits::ArabicIndic);
  testing::FakePorts fakes;
  EntryWindow window(FindSection(linear::kCommand)->makeForm(), fakes.ports);
  window.show();
  auto* box = qobject_cast<QLineEdit*>(window.Control(linear::kCoefficientA));
  box->clear();
  box->setFocus();
  QTest::keyClicks(box, "-1.5E+3");
  const QString mark(QChar(0x200E));
  EXPECT_EQ(FromQt(box->text()), "-١٫٥E+" + FromQt(mark) + "٣");
  EXPECT_EQ(window.Text(linear::kCoefficientA), "-1.5E+3");
  EXPECT_EQ(box->cursorPosition(), box->text().size());
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(window.Text(linear::kCoefficientA), "-1.5E+");
  QTest::keyClicks(box, "4");
  EXPECT_EQ(window.Text(linear::kCoefficientA), "-1.5E+4");

  // Between the sign and the mark, then onto the mark: past the digit, or back before it.
  box->setCursorPosition(6);
  box->setCursorPosition(7);
  EXPECT_EQ(box->cursorPosition(), 8);
  box->setCursorPosition(7);
  EXPECT_EQ(box->cursorPosition(), 6);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(window.Text(linear::kCoefficientA), "-1.5E+");
  QKeyEvent arabicIndicThree(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("٣"));
  QApplication::sendEvent(box, &arabicIndicThree);
  EXPECT_EQ(window.Text(linear::kCoefficientA), "-1.5E+3");
  EXPECT_EQ(box->cursorPosition(), box->text().size());
  box->setCursorPosition(6);
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(window.Text(linear::kCoefficientA), "-1.5E3");
  EXPECT_FALSE(box->text().contains(mark));

  // In Western digits the exponent needs no mark.
  window.SetText(linear::kCoefficientA, "2.5e-3");
  EXPECT_EQ(FromQt(box->text()), "٢٫٥e-" + FromQt(mark) + "٣");
  digits.Choose(entry::Digits::Western);
  EXPECT_EQ(FromQt(box->text()), "2.5e-3");
  EXPECT_EQ(window.Text(linear::kCoefficientA), "2.5e-3");
}

}  // namespace
}  // namespace zanbar::sections::ui

namespace zanbar::sections::ui {
namespace {

// A screen reader names every box and button of every section: a box by the label that reads
// before it, a one-letter button by its tip.
TEST(EntryWindow, ScreenReadersNameEveryControl) {
  for (const auto& section : AllSections()) {
    testing::FakePorts fakes;
    EntryWindow window(section.makeForm(), fakes.ports);
    SCOPED_TRACE(std::string(section.command));
    for (auto* control : window.findChildren<QWidget*>()) {
      if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QPushButton*>(control)) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      ASSERT_NE(accessible, nullptr);
      const QString name = accessible->text(QAccessible::Name).trimmed();
      SCOPED_TRACE(FromQt(control->objectName()));
      EXPECT_FALSE(name.isEmpty());
      EXPECT_GT(name.size(), 1);
    }
  }
  testing::FakePorts fakes;
  EntryWindow linear(linear::LinearSection().makeForm(), fakes.ports);
  EXPECT_EQ(FromQt(linear.Control(linear::kCoefficientA)->accessibleName()), "أ=");
  EXPECT_EQ(FromQt(linear.Control(linear::kPreviewBox)->accessibleName()), "شكل المعادلة");
}

}  // namespace
}  // namespace zanbar::sections::ui
