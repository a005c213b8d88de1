// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog, in a part of the program of its own: Qt's printing library is loaded only
// when a teacher prints, not at every start (worksheet/ui/printing.cpp loads this part).
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <type_traits>

#include "worksheet/ui/printing.h"

extern "C" Q_DECL_EXPORT void zanbar_print_with_dialog(QTextDocument* document, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() == QDialog::Accepted) document->print(&printer);
}

// The loader checks the part's entry against this type.
static_assert(
    std::is_same_v<decltype(&zanbar_print_with_dialog), zanbar::worksheet::ui::PrintWithDialog>);
