// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "entry/core/messages.h"
#include "entry/core/printable_text.h"

namespace zanbar::entry {

// Messages where no one can answer them, as on the command line: a question is answered No.

// Each message on its own line of standard error, as a terminal may be given it: a message may
// quote a list's line or an argument.
class ErrorStreamMessages : public Messages {
 public:
  void ShowMessage(std::string_view text) override { std::cerr << PrintableLines(text) << '\n'; }
  bool AskYesNo(std::string_view text, std::string_view) override {
    ShowMessage(text);
    return false;
  }
};

// Each message kept, in order, for the caller to tell.
class KeptMessages : public Messages {
 public:
  void ShowMessage(std::string_view text) override { texts_.emplace_back(text); }
  bool AskYesNo(std::string_view text, std::string_view) override {
    ShowMessage(text);
    return false;
  }
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
};

}  // namespace zanbar::entry
