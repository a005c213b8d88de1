// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/printing.h"

#include "entry/ui/program_files.h"
#include "entry/ui/program_module.h"

namespace zanbar::worksheet::ui {

// Finds the printing part and turns its exported symbol into a typed function pointer.
QString PrintingModulePath() { return entry::ui::ProgramModule(PrintingModuleName); }

PrintWithDialog LoadPrinting(const QString& path, QString& error) {
  // The cast checks nothing; a static_assert beside the exported function keeps the types alike.
  return reinterpret_cast<PrintWithDialog>(
      entry::ui::LoadProgramModule(path, "zanbar_print_with_dialog", error));
}

}  // namespace zanbar::worksheet::ui
