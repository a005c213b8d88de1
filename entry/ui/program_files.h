// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace zanbar::entry::ui {

// A file the program ships (skin, pictures, help page): beside the program in the build
// folder, else in ../share/zanbar once installed. Nothing of the build folder is compiled in,
// so the installed program works wherever the package puts it.
QString ProgramFile(std::string_view name);

// The same lookup for a program living in programFolder.
QString ProgramFileFrom(const QString& programFolder, std::string_view name);

// A part of the program loaded only when it is used (printing): beside the program in the
// build folder, else in ../lib/zanbar once installed; never from the library search path.
QString ProgramModule(std::string_view fileName);

}  // namespace zanbar::entry::ui
