// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/core/messages.h"

class QMessageBox;
class QWidget;

namespace zanbar::entry::ui {

// The box's buttons without their underlined letters: an underline cuts an Arabic word
// apart where it stops its letters from joining ("ن عم"). Enter and Escape still answer.
void JoinButtonWords(QMessageBox& box);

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
