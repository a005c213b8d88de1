// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/sql/open_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

#include "progress/sql/kept_lines_store.h"
#include "progress/sql/sql_progress_store.h"

namespace zanbar::progress::sql {

// Chooses where progress is kept, from the settings files and the data folder. ProgressSetting and
// DataFolder supply the answers, and the opening functions turn them into a store: a school's
// server when a service is named, else an SQLite file. The pupil's store reports a failure in its
// result, while the teacher's throws it.
QString ProgressSetting(const QString& key) {
  // The pupil's settings file, then the computer's (/etc/xdg/zanbar/zanbar.conf); but a PIN the
  // computer's sets is not the user's to replace.
  QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  // The standard locations begin with the user's folder, so reversing them lets the computer's
  // files answer first.
  if (key == QStringLiteral("teacher-pin")) std::reverse(folders.begin(), folders.end());
  for (const QString& folder : folders) {
    const QString path = folder + QStringLiteral("/zanbar/zanbar.conf");
    const QFileInfo file(path);
    // A settings file is a few lines: anything else is not one.
    if (!file.isFile() || file.size() > qint64{64} * 1024) continue;
    const QSettings settings(path, QSettings::IniFormat);
    QString value = settings.value(QStringLiteral("progress/") + key).toString().trimmed();
    // A key that is missing, empty or only spaces does not end the search; the next folder is
    // tried.
    if (!value.isEmpty()) return value;
  }
  return {};
}

QString DataFolder() {
  QString chosen = qEnvironmentVariable("ZANBAR_DATA_DIR");
  // A variable that is set but empty counts as not set.
  if (!chosen.isEmpty()) return chosen;
  // GenericDataLocation follows $XDG_DATA_HOME, else ~/.local/share.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/zanbar");
}

OpenedStore OpenProgressStore() {
  const QString folder = DataFolder();
  if (!QDir().mkpath(folder))
    return {nullptr, "تعذر إنشاء مجلد حفظ التقدم، فيستمر التمرين دون حفظ التقدم"};
  const QString service = ProgressSetting(QStringLiteral("service"));
  // Nothing connects here: the lambda runs at the store's first call to the server, so a server
  // that is down does not delay or prevent opening.
  if (!service.isEmpty()) {
    // The school's server; what it cannot take meanwhile waits in the data folder.
    return {
        std::make_unique<KeptLinesStore>([service] { return SqlProgressStore::OnServer(service); },
                                         folder + QStringLiteral("/kept-for-server.jsonl")),
        {}};
  }
  try {
    return {std::make_unique<SqlProgressStore>(folder + QStringLiteral("/progress.sqlite")), {}};
  } catch (const StoreFailure& failure) {
    return {nullptr, failure.what()};
  }
}

std::string ClassManagementRefusal() {
  // Three cases: with no service the classes are in the local file, with a teacher-service its
  // role may change them, and only a service alone is refused.
  if (ProgressSetting(QStringLiteral("service")).isEmpty() ||
      !ProgressSetting(QStringLiteral("teacher-service")).isEmpty())
    return {};
  return "تغيير الفصول وتلاميذها يحتاج حساب المعلم على خادم المدرسة: اطلب من فني المدرسة"
         " أن يضيف السطر teacher-service إلى قسم progress في ملف الإعدادات zanbar.conf";
}

std::unique_ptr<SqlProgressStore> OpenTeacherStore() {
  QString service = ProgressSetting(QStringLiteral("teacher-service"));
  if (service.isEmpty()) service = ProgressSetting(QStringLiteral("service"));
  // The server's store is returned directly, without KeptLinesStore, so a failure reaches the
  // teacher and nothing is kept for later.
  if (!service.isEmpty()) return SqlProgressStore::OnServer(service);
  const QString folder = DataFolder();
  if (!QDir().mkpath(folder)) throw StoreFailure("تعذر إنشاء مجلد حفظ التقدم");
  return std::make_unique<SqlProgressStore>(folder + QStringLiteral("/progress.sqlite"));
}

}  // namespace zanbar::progress::sql
