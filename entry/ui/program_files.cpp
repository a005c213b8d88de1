// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "entry/ui/qt_text.h"

namespace zanbar::entry::ui {

QString ProgramFileFrom(const QString& programFolder, std::string_view name) {
  const QDir folder(programFolder);
  QString beside = folder.filePath(ToQt(name));
  if (QFileInfo::exists(beside)) return beside;
  return QDir::cleanPath(folder.filePath(QStringLiteral("../share/zanbar/") + ToQt(name)));
}

QString ProgramFile(std::string_view name) {
  return ProgramFileFrom(QCoreApplication::applicationDirPath(), name);
}

QString ProgramModule(std::string_view fileName) {
  const QDir folder(QCoreApplication::applicationDirPath());
  QString beside = folder.filePath(ToQt(fileName));
  if (QFileInfo::exists(beside)) return beside;
  return QDir::cleanPath(folder.filePath(QStringLiteral("../lib/zanbar/") + ToQt(fileName)));
}

}  // namespace zanbar::entry::ui
