// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "entry/ui/window_design.h"

class QRadioButton;

namespace zanbar::shell::ui {

// The settings window `frmdigits`: which digits every window shows numbers in, 0–9 or ٠–٩.
// A choice takes effect at once and is kept in the settings file.
class DisplaySettingsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DisplaySettingsWindow(QWidget* parent = nullptr);

  static const entry::ui::WindowDesign& Design();

  static constexpr const char* kWesternDigits = "WesternDigits";
  static constexpr const char* kArabicIndicDigits = "ArabicIndicDigits";

 signals:
  // "موافق" (OK): the window asks to be unloaded.
  void CloseRequested();
};

}  // namespace zanbar::shell::ui
