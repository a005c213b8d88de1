// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace zanbar::entry::ui {

// A file the program ships (skin, pictures, help page): beside the program in the build
// folder, else in ../share/zanbar once installed. Nothing of the build folder is compiled in,
// so the installed program finds its files wherever the package puts it.
QString ProgramFile(std::string_view name);

// The same lookup for a program living in programFolder.
QString ProgramFileFrom(const QString& programFolder, std::string_view name);

// A part of the program loaded only when it is used (printing): beside the program in the build
// folder, else in the folder the build installs parts into (<libdir>/zanbar, written in at build
// time); never from a folder found from the program's own (../lib), the library search path or
// the working folder. Whoever loads it still checks that no other user could have put it there
// (entry::DistrustOf).
QString ProgramModule(std::string_view fileName);

// The same lookup for a program living in programFolder, its parts installed in partsFolder.
QString ProgramModuleFrom(const QString& programFolder, const QString& partsFolder,
                          std::string_view fileName);

}  // namespace zanbar::entry::ui
