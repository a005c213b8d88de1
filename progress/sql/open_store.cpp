// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/sql/open_store.h"

#include <QDir>
#include <QStandardPaths>

#include "progress/sql/sql_progress_store.h"

namespace zanbar::progress::sql {

QString DataFolder() {
  QString chosen = qEnvironmentVariable("ZANBAR_DATA_DIR");
  if (!chosen.isEmpty()) return chosen;
  // GenericDataLocation follows $XDG_DATA_HOME, else ~/.local/share.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/zanbar");
}

OpenedStore OpenProgressStore() {
  const QString folder = DataFolder();
  if (!QDir().mkpath(folder))
    return {nullptr, "تعذر إنشاء مجلد حفظ التقدم، فيستمر التمرين دون حفظ التقدم"};
  try {
    return {std::make_unique<SqlProgressStore>(folder + QStringLiteral("/progress.sqlite")), {}};
  } catch (const StoreFailure& failure) {
    return {nullptr, failure.what()};
  }
}

}  // namespace zanbar::progress::sql
