// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/display_settings_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "entry/ui/shown_numbers.h"
#include "entry/ui/skin.h"

namespace zanbar::shell::ui {
namespace {

using entry::Digits;
using entry::ui::ShownDigits;

QRadioButton* MakeChoice(const char* name, const char* caption, Digits digits, QWidget* parent) {
  auto* choice = new QRadioButton(QString::fromUtf8(caption), parent);
  choice->setObjectName(name);
  // Inside a frame whose caption stands at its right, which lays the frame out left to right.
  choice->setLayoutDirection(Qt::RightToLeft);
  choice->setChecked(ShownDigits::Setting().Current() == digits);
  QObject::connect(choice, &QRadioButton::toggled, parent, [digits](bool chosen) {
    if (chosen) ShownDigits::Setting().Choose(digits);
  });
  return choice;
}

}  // namespace

DisplaySettingsWindow::DisplaySettingsWindow(QWidget* parent) : QWidget(parent) {
  setObjectName("frmdigits");
  setLayoutDirection(Qt::RightToLeft);
  auto* frame = new QGroupBox(QString::fromUtf8("الأرقام"), this);  // digits
  frame->setObjectName("Frame1");
  entry::ui::CaptionAtRight(*frame);
  auto* choices = new QVBoxLayout(frame);
  choices->addWidget(MakeChoice(kWesternDigits, "0 1 2 3 4 5 6 7 8 9", Digits::Western, frame));
  choices->addWidget(
      MakeChoice(kArabicIndicDigits, "٠ ١ ٢ ٣ ٤ ٥ ٦ ٧ ٨ ٩", Digits::ArabicIndic, frame));
  auto* ok = new QPushButton(QString::fromUtf8("موافق"), this);  // OK
  ok->setObjectName("Command1");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, &DisplaySettingsWindow::CloseRequested);
}

const entry::ui::WindowDesign& DisplaySettingsWindow::Design() {
  static const entry::ui::WindowDesign design{.name = "frmdigits",
                                              .caption = "الإعدادات",
                                              .width = 3600,
                                              .height = 2400,
                                              .top = 750,
                                              .left = 2000};
  return design;
}

}  // namespace zanbar::shell::ui
