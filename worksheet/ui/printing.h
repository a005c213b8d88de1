// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace zanbar::worksheet::ui {

// Paints the pages onto the printer, from the paper's corner.
using PagePainter = std::function<void(QPagedPaintDevice&)>;

// The printing part's one entry: asks for a printer, A4, and has the pages painted there.
using PrintWithDialog = void (*)(const PagePainter&, QWidget*);

// The printing part's file name and where the program finds it.
inline constexpr const char* PrintingModuleName = "libzanbar_printing.so";
QString PrintingModulePath();

// The print dialog's entry from the printing part at path, loaded there on first use and kept;
// null when the part is missing, could have been put there by another user (the file or a
// folder above it someone else's or open to others' writing) or cannot be loaded, with the
// reason in error, in Arabic.
PrintWithDialog LoadPrinting(const QString& path, QString& error);

}  // namespace zanbar::worksheet::ui
