// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "entry/ui/dialogs.h"

namespace zanbar::output::testing {

// Answers the save and overwrite dialogs from a script and records what they were asked;
// puts the desktop's dialogs back when it goes.
class ScriptedDialogs {
 public:
  ScriptedDialogs() : saved_(entry::ui::CurrentDialogs()) {
    entry::ui::Dialogs& dialogs = entry::ui::CurrentDialogs();
    dialogs.saveFileName = [this](const entry::ui::SaveFileRequest& request) {
      requests.push_back(request);
      return fileName;
    };
    dialogs.confirmOverwrite = [this](QWidget*, const QString& path) {
      overwriteAsked.push_back(path);
      return overwrite;
    };
  }
  ~ScriptedDialogs() { entry::ui::CurrentDialogs() = saved_; }
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  std::optional<QString> fileName;  // nothing: the pupil cancels
  bool overwrite = false;
  std::vector<entry::ui::SaveFileRequest> requests;
  std::vector<QString> overwriteAsked;

 private:
  entry::ui::Dialogs saved_;
};

}  // namespace zanbar::output::testing
