// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog, in a part of the program of its own: Qt's printing library is loaded only
// when a teacher prints, not at every start (worksheet/ui/printing.cpp loads this part).
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

#include "worksheet/ui/printing.h"

// The whole sheet from the paper's corner, as the saved PDF is painted, so both break their
// pages alike; the teacher chooses what to print by its parts rather than by page numbers.
extern "C" Q_DECL_EXPORT void zanbar_print_with_dialog(
    const zanbar::worksheet::ui::PagePainter& paint, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (dialog.exec() == QDialog::Accepted) paint(printer);
}

// The loader checks the part's entry against this type.
static_assert(
    std::is_same_v<decltype(&zanbar_print_with_dialog), zanbar::worksheet::ui::PrintWithDialog>);
