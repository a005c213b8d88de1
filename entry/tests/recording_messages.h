// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "entry/core/messages.h"

namespace zanbar::entry::testing {

// Records every message box; AskYesNo answers with the queued replies (No when none left).
class RecordingMessages : public Messages {
 public:
  void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
  bool AskYesNo(std::string_view text, std::string_view title) override {
    asked.emplace_back(std::string(text) + " | " + std::string(title));
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }

  std::vector<std::string> shown;
  std::vector<std::string> asked;
  std::vector<bool> answers;
};

}  // namespace zanbar::entry::testing
