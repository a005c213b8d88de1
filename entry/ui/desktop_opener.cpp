// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/desktop_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace zanbar::entry::ui {
namespace {

// Whether the desktop names an application for the type; true when it cannot be asked.
bool DesktopNamesHandler(const QString& mimeQuery, const QString& type) {
  QProcess query;
  query.start(mimeQuery, {QStringLiteral("query"), QStringLiteral("default"), type});
  if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit) return true;
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool OpenWithDesktopHandler(const QUrl& address, const QStringList& types) {
  const QString mimeQuery = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (!mimeQuery.isEmpty()) {
    bool named = false;
    for (const QString& type : types) named = named || DesktopNamesHandler(mimeQuery, type);
    if (!named) return false;
  }
  return QDesktopServices::openUrl(address);
}

}  // namespace zanbar::entry::ui
