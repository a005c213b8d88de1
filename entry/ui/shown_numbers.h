// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <string_view>

#include "entry/core/reading_order.h"

namespace zanbar::entry::ui {

// The digits every window shows numbers in, the pupil's choice; kept in the settings file
// (section "display", key "digits": "western" or "arabic-indic"). Windows that show numbers
// listen for a change and show their texts again.
class ShownDigits : public QObject {
  Q_OBJECT

 public:
  static ShownDigits& Setting();

  Digits Current() const { return current_; }
  // Keeps the choice in the settings file and tells the windows.
  void Choose(Digits digits);

 signals:
  void Changed();

 private:
  ShownDigits();
  Digits current_;
};

// A text as a window shows it: its numbers in reading order, in the chosen digits.
QString Shown(std::string_view text);

// A typed text as a box the pupil types into shows it, in the chosen digits (ForTypingBox).
QString ShownInTypingBox(const QString& typed);

// An HTML page with the numbers of its text shown as Shown shows them; tags, comments,
// character references and style sheets stay as they are.
QString ShownHtml(const QString& html);

// A picture the program ships, in the chosen digits: its copy under arabic-indic/ when those
// are chosen and it has one, else the picture itself.
QString ProgramPicture(std::string_view file);

}  // namespace zanbar::entry::ui
