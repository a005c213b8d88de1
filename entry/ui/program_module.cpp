// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/program_module.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <string>

#include "entry/core/trusted_path.h"
#include "entry/ui/qt_text.h"

namespace zanbar::entry::ui {

QFunctionPointer LoadProgramModule(const QString& path, const char* entryName, QString& error) {
  // Loaded once and kept (a QLibrary going away leaves its library loaded): the part's
  // libraries stay with the program from then on.
  // Code is run from the file only where no other user could have put it.
  const std::string distrust = DistrustOf(QFile::encodeName(path).toStdString(), geteuid());
  if (!distrust.empty()) {
    error = ToQt(distrust);
    return nullptr;
  }
  QLibrary module(QFileInfo(path).canonicalFilePath());
  if (!module.load()) {
    error = module.errorString();
    return nullptr;
  }
  const QFunctionPointer entry = module.resolve(entryName);
  if (!entry) error = module.errorString();
  return entry;
}

}  // namespace zanbar::entry::ui
