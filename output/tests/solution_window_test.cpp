// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/solution_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <string>

#include "entry/core/number_text.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "output/tests/solution_sample.h"

namespace zanbar::output::ui {
namespace {

using entry::ui::FromQt;
using entry::ui::Shown;

// Finds the box by its object name among the window's children. The window owns the box, so the
// reference must not be used after the window is gone.
QTextEdit& SolutionBox(SolutionWindow& window) {
  auto* box = window.findChild<QTextEdit*>(SolutionWindow::kSolutionBox);
  EXPECT_NE(box, nullptr);
  return *box;
}

TEST(SolutionWindow, StartsBlankWithTheDesignedLook) {
  SolutionWindow window;
  QTextEdit& box = SolutionBox(window);
  EXPECT_EQ(window.Text(), entry::BlankMark);
  EXPECT_EQ(FromQt(box.toPlainText()), entry::BlankMark);
  EXPECT_EQ(window.size(), QSize(314, 354));
  EXPECT_EQ(box.geometry(), QRect(16, 16, 281, 321));
  EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(box.font().family(), "Tahoma");
  EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 9.75);
  EXPECT_TRUE(box.font().bold());
  EXPECT_EQ(box.layoutDirection(), Qt::RightToLeft);

  const entry::ui::WindowDesign& design = SolutionWindow::Design();
  EXPECT_EQ(design.name, "frmgb");
  EXPECT_EQ(design.caption, "الحل الجبري");
  // The design's measures are fifteen times the window's pixels: 314 * 15 = 4710 across and 354 *
  // 15 = 5310 down, so a change to one needs the other changed too.
  EXPECT_EQ(design.width, 4710);
  EXPECT_EQ(design.height, 5310);
  EXPECT_TRUE(design.clientSize);
  EXPECT_EQ(design.top, 800);
  EXPECT_EQ(design.left, 200);
}

TEST(SolutionWindow, KeepsTheExactTextAndShowsEachLineCentred) {
  const struct {
    const char* name;
    std::string text;
    QString shown;
  } cases[] = {
      {"sample", std::string(testing::SampleSolution),
       QString::fromUtf8(std::string(testing::SampleSolution)).replace("\r\n", "\n")},
      {"ends with a line break", "أ\r\nب\r\n", QString::fromUtf8("أ\nب\n")},
      {"empty", "", ""},
      {"blank again", " ", " "},
  };
  // One window serves all the cases, so each SetText must also clear away what the case before it
  // left.
  SolutionWindow window;
  QTextEdit& box = SolutionBox(window);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window.SetText(c.text);
    EXPECT_EQ(window.Text(), c.text);
    // Text() keeps the CR LF pairs, while the box gives one LF for each line break; the expected
    // text goes through Shown because the box holds the numbers in that form.
    EXPECT_EQ(box.toPlainText(), Shown(FromQt(c.shown)));
    // Each line feed opens a new block, so "أ\nب\n" has three, the last one empty, and the empty
    // text still has one.
    EXPECT_EQ(box.document()->blockCount(), c.shown.count('\n') + 1);
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
      EXPECT_EQ(block.blockFormat().alignment(), Qt::AlignHCenter);
      EXPECT_EQ(block.blockFormat().layoutDirection(), Qt::RightToLeft);
    }
  }
}

TEST(SolutionWindow, IsReadOnlyButCanBeCopied) {
  SolutionWindow window;
  window.SetText("س = 4\r\nص = 2");
  QTextEdit& box = SolutionBox(window);
  window.show();
  box.setFocus();

  QTest::keyClicks(&box, "9");
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(window.Text(), "س = 4\r\nص = 2");
  EXPECT_EQ(box.toPlainText(), Shown("س = 4\nص = 2"));

  // No caret stands in it; the keys still take the whole solution.
  EXPECT_FALSE(box.textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_FALSE(box.textInteractionFlags() & Qt::TextEditable);
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  // The copy reads as the window shows it, its numbers kept apart from the letters.
  EXPECT_EQ(QApplication::clipboard()->text(), Shown("س = 4\nص = 2"));
  // The clipboard belongs to the whole application and outlives the window, so the copy is not
  // left for a later test.
  QApplication::clipboard()->clear();
}

// A comma drawn as a dot would make the roots {3،2} read as the number 3.2: every comma
// of the solution is drawn taller than it is wide, and nothing else changes font.
TEST(SolutionWindow, CommasLookLikeCommas) {
  SolutionWindow window;
  window.SetText("   اذامجموعة الحل={3،2}\r\n اذا  مجموعة الحل = {(0.5،  3)}");
  QTextEdit& box = SolutionBox(window);
  const auto tallerThanWide = [](const QFont& font) {
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(QString::fromUtf8("،"));
    // Measures the drawn ink, not the advance: a comma 3 wide must be more than 4.2 high.
    return ink.height() > 1.4 * ink.width();
  };
  // The box's own font has to fail the measure, so that a comma passing it below owes that to the
  // font set on its piece.
  EXPECT_FALSE(tallerThanWide(box.font())) << "the box's own comma is already plain";
  int commas = 0;
  // A fragment is a run of text in one format, so a comma with its own font comes out as a piece
  // by itself.
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      const bool comma = piece.text() == QString::fromUtf8("،");
      SCOPED_TRACE(FromQt(piece.text()));
      // Fails for a piece such as "3،2", where the comma shares its format with its neighbours.
      EXPECT_FALSE(piece.text().contains(QString::fromUtf8("،")) && !comma);
      // The measure draws a comma in the piece's font whatever the piece says, so letters and
      // digits are checked too: theirs must still be the plain one.
      EXPECT_EQ(tallerThanWide(piece.charFormat().font()), comma);
      commas += comma;
    }
  // One comma stands in each line; without this count the loop would also pass on a text that had
  // lost them.
  EXPECT_EQ(commas, 2);
}

}  // namespace
}  // namespace zanbar::output::ui
