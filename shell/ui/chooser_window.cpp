// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/chooser_window.h"

#include <QGroupBox>
#include <QPushButton>

#include "entry/ui/qt_text.h"
#include "entry/ui/skin.h"

namespace zanbar::shell::ui {
namespace {

using entry::ui::Px;
using entry::ui::ToQt;

// Builds the chooser from the section table: each section gets a button in one of two group boxes,
// and two more buttons stand below them. The buttons open nothing themselves; they emit signals
// for the window's owner to act on. Positions are in twips, turned into pixels by Px, and the tab
// order follows the table.
constexpr int kWidth = 4725;
constexpr int kHeight = 4905;

QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption, QRect twips) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(name);
  entry::ui::CaptionAtRight(*frame);
  frame->setGeometry(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
  return frame;
}

}  // namespace

ChooserWindow::ChooserWindow(QWidget* parent) : QWidget(parent) {
  setObjectName("frmnew");
  setLayoutDirection(Qt::RightToLeft);
  auto* main = MakeFrame(this, "Frame2", "الاقسام الرئيسية", {240, 120, 4215, 2655});
  auto* fundamentals = MakeFrame(this, "Frame1", " أساسيات", {240, 2880, 4215, 1335});
  QWidget* previous = nullptr;
  for (const auto& section : sections::AllSections()) {
    // A group other than Main lands in the lower frame.
    auto* frame = section.group == sections::ChooserGroup::Main ? main : fundamentals;
    auto* button = new QPushButton(ToQt(section.chooserCaption), frame);
    button->setObjectName(ToQt(section.chooserButton));
    // The button is the frame's child, so chooserTop counts from the top of its own frame, not of
    // the window.
    button->setGeometry(Px(360), Px(section.chooserTop), Px(3495), Px(375));
    // The receiver gets the address of the table's own entry, so the table must outlive this
    // window.
    connect(button, &QPushButton::clicked, this, [this, &section] { emit Chosen(&section); });
    if (previous) setTabOrder(previous, button);
    previous = button;
  }
  // Side by side under the frames, the practice on the right where reading starts.
  auto* practice = new QPushButton(QString::fromUtf8("تمرّن"), this);
  practice->setObjectName("practiceButton");
  // Ends at 2400 + 2055 = 4455, the frames' right edge (240 + 4215).
  practice->setGeometry(Px(2400), Px(4350), Px(2055), Px(375));
  connect(practice, &QPushButton::clicked, this, &ChooserWindow::PracticeRequested);
  auto* help = new QPushButton(QString::fromUtf8("مساعدة (F1)"), this);
  help->setObjectName("helpButton");
  help->setGeometry(Px(240), Px(4350), Px(2055), Px(375));
  connect(help, &QPushButton::clicked, this, &ChooserWindow::HelpRequested);
  setTabOrder(previous, practice);
  setTabOrder(practice, help);
}

entry::ui::WindowDesign ChooserWindow::Design(int screenWidthTwips) {
  // The values follow the field order of WindowDesign; false is clientSize, so the size includes
  // the frame. On a screen 15360 twips wide, left is (15360 - 4725) / 2 = 5317.
  return {"frmnew", " جديد", kWidth, kHeight, false, 1000, (screenWidthTwips - kWidth) / 2};
}

}  // namespace zanbar::shell::ui
