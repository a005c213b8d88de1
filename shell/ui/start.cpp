// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/start.h"

#include <QString>
#include <iostream>

#include "cli/ui/run_command_line.h"
#include "entry/core/printable_text.h"
#include "entry/ui/program_files.h"
#include "entry/ui/program_module.h"
#include "shell/ui/windows_part.h"

namespace zanbar::shell {

int RunApplication(int argc, char** argv) {
  // With arguments the program is a command-line tool, and some requests need no display.
  if (argc > 1) return cli::RunCommandLine(argc, argv);
  QString error;
  const auto runWindows = reinterpret_cast<RunWindowsEntry>(entry::ui::LoadProgramModule(
      entry::ui::ProgramModule(WindowsModuleName), "zanbar_run_windows", error));
  if (!runWindows) {
    std::cerr << "zanbar: تعذر فتح نوافذ البرنامج: " << entry::PrintableLines(error.toStdString())
              << '\n';
    return 1;
  }
  return runWindows(argc, argv);
}

}  // namespace zanbar::shell
