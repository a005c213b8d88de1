// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/display_settings_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "entry/ui/label_fit.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"

namespace zanbar::shell::ui {
namespace {

using entry::Digits;
using entry::ui::Px;
using entry::ui::ShownDigits;

// Lays out two radio buttons for the digits and an OK button. The buttons start from the shared
// ShownDigits setting and write to it as soon as one is picked, so there is nothing left to apply
// at the end: OK only emits CloseRequested, and closing the window another way keeps the choice
// too.
void Place(QWidget* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

QRadioButton* MakeChoice(const char* name, const char* caption, Digits digits, int top,
                         QWidget* parent) {
  auto* choice = new QRadioButton(QString::fromUtf8(caption), parent);
  Place(choice, name, 360, top, 2880, 375);
  // Checked before the signal is connected, so opening the window does not choose the current
  // digits again.
  choice->setChecked(ShownDigits::Setting().Current() == digits);
  QObject::connect(choice, &QRadioButton::toggled, parent, [digits](bool chosen) {
    // Both buttons share a parent, so picking one unchecks the other and toggled fires for each;
    // only the one switched on may set the digits.
    if (chosen) ShownDigits::Setting().Choose(digits);
  });
  return choice;
}

}  // namespace

DisplaySettingsWindow::DisplaySettingsWindow(QWidget* parent) : QWidget(parent) {
  setObjectName("frmdigits");
  setLayoutDirection(Qt::RightToLeft);
  auto* title = new QLabel(QString::fromUtf8("الأرقام المعروضة"), this);  // digits shown
  Place(title, "Label1", 360, 120, 2880, 375);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  // In a right-to-left window Qt mirrors AlignRight to the left; AlignAbsolute keeps the title at
  // the true right.
  title->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  MakeChoice(kWesternDigits, "0 1 2 3 4 5 6 7 8 9", Digits::Western, 600, this);
  MakeChoice(kArabicIndicDigits, "٠ ١ ٢ ٣ ٤ ٥ ٦ ٧ ٨ ٩", Digits::ArabicIndic, 1020, this);
  auto* ok = new QPushButton(QString::fromUtf8("موافق"), this);  // OK
  Place(ok, "Command1", 840, 1560, 1920, 375);
  // Comes after the text, width and bold font are set, since the fit depends on them.
  entry::ui::CondenseToFit(*title);
  connect(ok, &QPushButton::clicked, this, &DisplaySettingsWindow::CloseRequested);
}

const entry::ui::WindowDesign& DisplaySettingsWindow::Design() {
  // Built on the first call and kept, so the returned reference stays valid; unlike the chooser's
  // design, it does not depend on the screen's width.
  static const entry::ui::WindowDesign design{.name = "frmdigits",
                                              .caption = "الإعدادات",
                                              .width = 3600,
                                              .height = 2520,
                                              .top = 750,
                                              .left = 2000};
  return design;
}

}  // namespace zanbar::shell::ui
