// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace zanbar::entry::ui {

// The function named entryName in the part of the program at path (ProgramModule finds it),
// loaded there on first use and kept; null when the part is missing, could have been put there
// by another user (the file or a folder above it someone else's or open to others' writing:
// entry::DistrustOf) or cannot be loaded, with the reason in error, in Arabic where the
// program words it itself.
QFunctionPointer LoadProgramModule(const QString& path, const char* entryName, QString& error);

}  // namespace zanbar::entry::ui
