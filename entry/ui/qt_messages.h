// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/core/messages.h"

class QMessageBox;
class QWidget;

namespace zanbar::entry::ui {

// The box's buttons show their words alone: the style's icons crowd the first letter of a
// right-to-left word.
void PlainButtons(QMessageBox& box);

// Modal message boxes over the given window.
class QtMessages : public Messages {
 public:
  explicit QtMessages(QWidget* parent) : parent_(parent) {}
  void ShowMessage(std::string_view text) override;
  bool AskYesNo(std::string_view text, std::string_view title) override;

 private:
  QWidget* parent_;
};

}  // namespace zanbar::entry::ui
