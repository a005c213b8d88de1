// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "entry/ui/qt_text.h"

namespace zanbar::entry::ui {

namespace {

// Beside the program in the build folder, else in the installed folder named from it.
QString BesideElseInstalled(const QString& programFolder, const QString& installed,
                            std::string_view name) {
  const QDir folder(programFolder);
  QString beside = folder.filePath(ToQt(name));
  if (QFileInfo::exists(beside)) return beside;
  return QDir::cleanPath(folder.filePath(installed + ToQt(name)));
}

}  // namespace

QString ProgramFileFrom(const QString& programFolder, std::string_view name) {
  return BesideElseInstalled(programFolder, QStringLiteral("../share/zanbar/"), name);
}

QString ProgramFile(std::string_view name) {
  return ProgramFileFrom(QCoreApplication::applicationDirPath(), name);
}

QString ProgramModuleFrom(const QString& programFolder, const QString& partsFolder,
                          std::string_view fileName) {
  const QString beside = QDir(programFolder).filePath(ToQt(fileName));
  if (QFileInfo::exists(beside)) return beside;
  return QDir(partsFolder).filePath(ToQt(fileName));
}

QString ProgramModule(std::string_view fileName) {
  return ProgramModuleFrom(QCoreApplication::applicationDirPath(),
                           QStringLiteral(ZANBAR_INSTALLED_PARTS), fileName);
}

}  // namespace zanbar::entry::ui
