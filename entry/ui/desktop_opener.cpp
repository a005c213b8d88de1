// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/desktop_opener.h"

#include <QCoreApplication>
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

// Whether the desktop would take the address: asked of xdg-mime when there is one.
bool DesktopTakes(const QStringList& types) {
  const QString mimeQuery = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (mimeQuery.isEmpty()) return true;
  bool named = false;
  for (const QString& type : types) named = named || DesktopNamesHandler(mimeQuery, type);
  return named;
}

}  // namespace

bool OpenWithDesktopHandler(const QUrl& address, const QStringList& types) {
  return DesktopTakes(types) && QDesktopServices::openUrl(address);
}

bool OpenWithDesktopHandlerWatched(const QUrl& address, const QStringList& types,
                                   const std::function<void()>& failed) {
  if (!DesktopTakes(types)) return false;
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return QDesktopServices::openUrl(address);
  // Kept by the application, not by a window: the browser outlives any window.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProgram(opener);
  process->setArguments({address.toString(QUrl::FullyEncoded)});
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed](int code, QProcess::ExitStatus status) {
                     if (code != 0 || status != QProcess::NormalExit) failed();
                     process->deleteLater();
                   });
  process->start();
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  return true;
}

}  // namespace zanbar::entry::ui
