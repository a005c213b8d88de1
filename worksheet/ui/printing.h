// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTextDocument;
class QWidget;

namespace zanbar::worksheet::ui {

// The printing part's one entry: asks for a printer, A4, and prints the document there.
using PrintWithDialog = void (*)(QTextDocument*, QWidget*);

// The printing part's file name and where the program finds it.
inline constexpr const char* PrintingModuleName = "libzanbar_printing.so";
QString PrintingModulePath();

// The print dialog's entry from the printing part at path, loaded there on first use and kept;
// null when the part is missing, could have been put there by another user (the file or a
// folder above it someone else's or open to others' writing) or cannot be loaded, with the
// reason in error, in Arabic.
PrintWithDialog LoadPrinting(const QString& path, QString& error);

}  // namespace zanbar::worksheet::ui
