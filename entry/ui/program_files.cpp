// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/program_files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "entry/ui/qt_text.h"

namespace zanbar::entry::ui {

namespace {

// Beside the program in the build folder, else in the installed folder named from it.
QString BesideElseInstalled(const QString& programFolder, const QString& installed,
                            std::string_view name) {
  const QDir folder(programFolder);
  QString beside = folder.filePath(ToQt(name));
  if (QFileInfo::exists(beside)) return beside;
  // The cleaning folds the "..": from /usr/bin, "../share/zanbar/" leads to /usr/share/zanbar/.
  // This path is returned without a check that the file exists, so a missing file shows only when
  // the caller opens it.
  return QDir::cleanPath(folder.filePath(installed + ToQt(name)));
}

}  // namespace

QString ProgramFileFrom(const QString& programFolder, std::string_view name) {
  return BesideElseInstalled(programFolder, QStringLiteral("../share/zanbar/"), name);
}

// Qt knows the program's folder only once the application object exists, so call this after
// constructing it.
QString ProgramFile(std::string_view name) {
  return ProgramFileFrom(QCoreApplication::applicationDirPath(), name);
}

QString ProgramModuleFrom(const QString& programFolder, const QString& partsFolder,
                          std::string_view fileName) {
  QString beside = QDir(programFolder).filePath(ToQt(fileName));
  if (QFileInfo::exists(beside)) return beside;
  return QDir(partsFolder).filePath(ToQt(fileName));
}

QString ProgramModule(std::string_view fileName) {
  // The windows' part is looked for before any application is made: the program's own file
  // is then the one the system started, as Qt finds it too.
  const QString programFolder = QCoreApplication::instance()
                                    ? QCoreApplication::applicationDirPath()
                                    : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  return ProgramModuleFrom(programFolder, QStringLiteral(ZANBAR_INSTALLED_PARTS), fileName);
}

FileText ReadFileAt(const QString& path, ReadCaps caps) {
  return ReadCappedFile(QFile::encodeName(path).toStdString(), caps);
}

QImage ReadPictureAt(const QString& path, std::string& problem, const char* format) {
  // Small pictures only: a few bytes of a crafted picture can ask for gigabytes of pixels.
  constexpr int kLargestDecodedMegabytes = 64;
  const FileText file = ReadFileAt(path, kPictureCaps);
  if (!file.Read()) {
    problem = file.problem;
    return {};
  }
  QByteArray bytes = QByteArray::fromStdString(file.text);
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(format == nullptr);
  reader.setAllocationLimit(kLargestDecodedMegabytes);
  QImage picture = reader.read();
  problem = picture.isNull() ? "الملف ليس صورة يمكن عرضها" : "";
  return picture;
}

}  // namespace zanbar::entry::ui
