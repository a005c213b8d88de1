// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "progress/core/progress_store.h"

namespace zanbar::progress::sql {

class SqlProgressStore;

// Where the progress is kept: ZANBAR_DATA_DIR when set, else the user's data folder
// ($XDG_DATA_HOME/zanbar, ~/.local/share/zanbar by default).
QString DataFolder();

struct OpenedStore {
  std::unique_ptr<ProgressStore> store;  // null when it could not be opened
  std::string notSaving;                 // then why, in Arabic
};

// A key of the [progress] settings ("service", "teacher-service", "teacher-pin"), from the first
// settings file that sets it, the user's before the computer's (the computer's first for the
// teacher's PIN); empty when none does.
QString ProgressSetting(const QString& key);

// The pupil's progress store: on the school's server when [progress] service names its libpq
// service, else SQLite in the data folder; never throws.
OpenedStore OpenProgressStore();

// Why the classes and their pupils cannot be changed from this machine, in Arabic: a school's
// server named only by the pupils' service, whose role may only read them; empty when they can.
std::string ClassManagementRefusal();

// The teacher's store, which reads and manages everything: on the server of [progress]
// teacher-service, else of service, else SQLite in the data folder. Throws StoreFailure.
std::unique_ptr<SqlProgressStore> OpenTeacherStore();

}  // namespace zanbar::progress::sql
