// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "entry/core/capped_file.h"

namespace zanbar::entry::ui {

// A file the program ships (skin, pictures, help page): beside the program in the build
// folder, else in ../share/zanbar once installed. Nothing of the build folder is compiled in,
// so the installed program finds its files wherever the package puts it.
QString ProgramFile(std::string_view name);

// The same lookup for a program living in programFolder.
QString ProgramFileFrom(const QString& programFolder, std::string_view name);

// A part of the program loaded only when it is used (the windows, printing): beside the program
// in the build folder, else in the folder the build installs parts into (<libdir>/zanbar,
// written in at build time); never from a folder found from the program's own (../lib), the
// library search path or the working folder. Whoever loads it still checks that no other user
// could have put it there (entry::ui::LoadProgramModule). Works before any application is made.
QString ProgramModule(std::string_view fileName);

// The same lookup for a program living in programFolder, its parts installed in partsFolder.
QString ProgramModuleFrom(const QString& programFolder, const QString& partsFolder,
                          std::string_view fileName);

// How much of a shipped file the program reads at most: many times what it ships, nothing near
// what would tire it. A picture's bytes have no lines to count.
inline constexpr ReadCaps kPictureCaps{.bytes = std::size_t{4} * 1024 * 1024,
                                       .lines = std::numeric_limits<std::size_t>::max()};
inline constexpr ReadCaps kPageCaps{.bytes = std::size_t{2} * 1024 * 1024, .lines = 50000};

// The file at a path as Qt names it, read within the caps (entry::ReadCappedFile).
FileText ReadFileAt(const QString& path, ReadCaps caps);

// A picture read from the path within kPictureCaps and decoded, in the given format (null:
// found from its bytes); a null picture and the reason in Arabic when it cannot be, a picture
// too large to decode among them.
QImage ReadPictureAt(const QString& path, std::string& problem, const char* format = nullptr);

}  // namespace zanbar::entry::ui
