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

}  // namespace zanbar::entry::ui
