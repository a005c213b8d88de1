// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor's windows, in a part of the program of their own (shell/ui/windows_part.h).
#include "shell/ui/windows_part.h"

#include <QtGlobal>
#include <type_traits>

#include "shell/ui/application.h"

extern "C" Q_DECL_EXPORT int zanbar_run_windows(int argc, char** argv) {
  return zanbar::shell::RunWindows(argc, argv);
}

// The loader checks the part's entry against this type.
static_assert(std::is_same_v<decltype(&zanbar_run_windows), zanbar::shell::RunWindowsEntry>);
