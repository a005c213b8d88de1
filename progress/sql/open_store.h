// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "progress/core/progress_store.h"

namespace zanbar::progress::sql {

// Where the progress is kept: ZANBAR_DATA_DIR when set, else the user's data folder
// ($XDG_DATA_HOME/zanbar, ~/.local/share/zanbar by default).
QString DataFolder();

struct OpenedStore {
  std::unique_ptr<ProgressStore> store;  // null when it could not be opened
  std::string notSaving;                 // then why, in Arabic
};

// The pupil's progress store in the data folder; never throws.
OpenedStore OpenProgressStore();

}  // namespace zanbar::progress::sql
