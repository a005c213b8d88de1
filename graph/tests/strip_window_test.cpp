// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/strip_window.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "entry/ui/qt_text.h"
#include "graph/core/readout.h"

namespace zanbar::graph::ui {
namespace {

using entry::ui::Px;

// Checks the strip that holds two labels: the general form in Label1 and the pointer readout in
// Label2. The setters are tested by reading the texts back, the layout by resizing the strip and
// looking at geometry, stacking and painted pixels. The labels overlap by design, so the last two
// tests belong together: the readout must win where they cross, and the form's text must keep out
// from under it.
TEST(StripWindow, StartsWithABlankReadoutAndNoForm) {
  StripWindow strip;
  EXPECT_EQ(strip.Readout(), " ");
  EXPECT_EQ(strip.GeneralForm(), "");
}

TEST(StripWindow, KeepsTheTextsItIsGiven) {
  StripWindow strip;
  const std::string form = "الصورة العامة هى أس2 + ب س +ج=0";
  strip.SetGeneralForm(form);
  strip.SetReadout(ReadoutText(29.75, 12.25));
  EXPECT_EQ(strip.GeneralForm(), QString::fromStdString(form));
  EXPECT_EQ(strip.Readout(), QString::fromUtf8("0.5،  1"));
  // Texts are shown as typed, never read as markup.
  strip.SetGeneralForm("<b>x</b>");
  EXPECT_EQ(strip.findChild<QLabel*>("Label1")->textFormat(), Qt::PlainText);
}

TEST(StripWindow, ReadoutLiesOverTheGeneralFormOnItsOwnColour) {
  StripWindow strip;
  strip.resize(Px(11500), Px(400));
  auto* label1 = strip.findChild<QLabel*>("Label1");
  auto* label2 = strip.findChild<QLabel*>("Label2");
  ASSERT_NE(label1, nullptr);
  ASSERT_NE(label2, nullptr);
  EXPECT_EQ(label2->geometry(), QRect(Px(135), 0, Px(1425), Px(375)));
  EXPECT_EQ(label1->geometry(), QRect(Px(240), Px(120), Px(10815), Px(375)));
  // Where the two overlap, the readout is on top.
  const QPoint overlap(Px(240) + 4, Px(120) + 4);
  EXPECT_EQ(strip.childAt(overlap), label2);
  const QImage shown = strip.grab().toImage();
  EXPECT_EQ(shown.pixelColor(overlap), QColor(255, 224, 192));
}

TEST(StripWindow, LongestGeneralFormStaysClearOfTheReadout) {
  StripWindow strip;
  strip.resize(Px(11500), Px(400));
  strip.SetGeneralForm(
      "الصورة العامة للمعادلة الاولى هى أ1س+ب1ص=ج1 ، الصورة العامة للمعادلة الثانية هى "
      "أ2س+ب2ص=ج2 ");
  const auto* label1 = strip.findChild<QLabel*>("Label1");
  const auto* label2 = strip.findChild<QLabel*>("Label2");
  // The contents rectangle is relative to the label, so it is moved into the strip's coordinates
  // before being compared with Label2's geometry.
  const QRect room = label1->contentsRect().translated(label1->pos());
  // QRect::right() is the last column inside, so strictly greater means that no column is shared.
  EXPECT_GT(room.left(), label2->geometry().right());
  // Measured in the font the label really has, so any condensing counts.
  EXPECT_LE(QFontMetrics(label1->font()).horizontalAdvance(label1->text()), room.width());
}

}  // namespace
}  // namespace zanbar::graph::ui
