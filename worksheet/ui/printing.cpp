// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/printing.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include "entry/core/trusted_path.h"
#include "entry/ui/program_files.h"
#include "entry/ui/qt_text.h"

namespace zanbar::worksheet::ui {

QString PrintingModulePath() { return entry::ui::ProgramModule(PrintingModuleName); }

PrintWithDialog LoadPrinting(const QString& path, QString& error) {
  // Loaded once and kept (a QLibrary going away leaves its library loaded): the dialog's
  // library stays with the program from then on.
  // Code is run from the file only where no other user could have put it.
  const std::string distrust = entry::DistrustOf(QFile::encodeName(path).toStdString(), geteuid());
  if (!distrust.empty()) {
    error = entry::ui::ToQt(distrust);
    return nullptr;
  }
  QLibrary module(QFileInfo(path).canonicalFilePath());
  if (!module.load()) {
    error = module.errorString();
    return nullptr;
  }
  auto entry = reinterpret_cast<PrintWithDialog>(module.resolve("zanbar_print_with_dialog"));
  if (!entry) error = module.errorString();
  return entry;
}

}  // namespace zanbar::worksheet::ui
