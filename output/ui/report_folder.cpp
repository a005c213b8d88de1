// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/report_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace zanbar::output::ui {
namespace {

// A report's name: zanbar-report-*.odt, without regard to case as a folder's name filter reads
// it. Matched by hand: a name filter is a regular expression, whose library and compiled code
// would then stay in the program's memory for the whole session.
constexpr QLatin1StringView ReportNameStart("zanbar-report-");
constexpr QLatin1StringView ReportNameEnd(".odt");

bool IsReportName(const QString& name) {
  return name.size() >= ReportNameStart.size() + ReportNameEnd.size() &&
         name.startsWith(ReportNameStart, Qt::CaseInsensitive) &&
         name.endsWith(ReportNameEnd, Qt::CaseInsensitive);
}

constexpr qint64 SecondsInADay = 24LL * 60 * 60;

// Every file the user's programs hold open, by its full name: each process's descriptors in
// /proc name their files. Other users' processes cannot be read, and hold none of the user's
// reports.
QSet<QString> FilesHeldOpen() {
  QSet<QString> held;
  QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
  while (processes.hasNext()) {
    const QString process = processes.next();
    QDirIterator descriptors(process + QStringLiteral("/fd"),
                             QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    while (descriptors.hasNext()) held.insert(QFileInfo(descriptors.next()).symLinkTarget());
  }
  return held;
}

}  // namespace

QString ReportFolder() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  return cache.isEmpty() ? QString() : cache + QStringLiteral("/zanbar");
}

QString MakeReportFolder() {
  QString folder = ReportFolder();
  if (folder.isEmpty()) return {};
  if (!QFileInfo(folder).isDir()) {
    if (!QDir().mkpath(folder)) return {};
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  return folder;
}

int RemoveOldReports(const QString& folder, const QDateTime& now) {
  QStringList old;
  const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
  for (const QFileInfo& report : files) {
    if (!IsReportName(report.fileName())) continue;
    // By its real name, as the processes' descriptors name it.
    if (report.lastModified().secsTo(now) >= SecondsInADay) old.append(report.canonicalFilePath());
  }
  if (old.isEmpty()) return 0;  // the common case, without reading every process
  const QSet<QString> held = FilesHeldOpen();
  int removed = 0;
  for (const QString& report : old) {
    if (!held.contains(report) && QFile::remove(report)) ++removed;
  }
  return removed;
}

}  // namespace zanbar::output::ui
