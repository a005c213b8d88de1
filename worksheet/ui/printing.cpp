// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/printing.h"

#include <QLibrary>

#include "entry/ui/program_files.h"

namespace zanbar::worksheet::ui {

QString PrintingModulePath() { return entry::ui::ProgramModule(PrintingModuleName); }

PrintWithDialog LoadPrinting(const QString& path, QString& error) {
  // Loaded once and kept (a QLibrary going away leaves its library loaded): the dialog's
  // library stays with the program from then on.
  QLibrary module(path);
  if (!module.load()) {
    error = module.errorString();
    return nullptr;
  }
  auto entry = reinterpret_cast<PrintWithDialog>(module.resolve("zanbar_print_with_dialog"));
  if (!entry) error = module.errorString();
  return entry;
}

}  // namespace zanbar::worksheet::ui
