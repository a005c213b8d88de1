// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "entry/ui/qt_messages.h"

namespace zanbar::entry::ui {
namespace {

// Supplies Qt's file, overwrite and colour dialogs as one set of function objects, handed out by
// CurrentDialogs. The set is a single static object returned by reference, so a function replaced
// in it stays replaced for later callers until it is put back.
std::optional<QString> AskSaveFileName(const SaveFileRequest& request) {
  // The overwrite question comes after the default extension is added, so the dialog
  // itself must not ask it.
  const QString name =
      QFileDialog::getSaveFileName(request.parent, QString(), QString(), request.filters, nullptr,
                                   QFileDialog::DontConfirmOverwrite);
  if (name.isEmpty()) return std::nullopt;
  return name;
}

bool AskOverwrite(QWidget* parent, const QString& path) {
  QMessageBox box(
      QMessageBox::Warning, QFileInfo(path).fileName(),
      QString::fromUtf8("الملف %1 موجود. هل تريد استبداله؟").arg(QFileInfo(path).fileName()),
      QMessageBox::Yes | QMessageBox::No, parent);
  // Enter pressed without choosing answers No and keeps the existing file; only a chosen Yes
  // replaces it.
  box.setDefaultButton(QMessageBox::No);
  PlainButtons(box);
  return box.exec() == QMessageBox::Yes;
}

std::optional<QColor> AskColour(QWidget* parent, const QColor& current) {
  QColorDialog dialog(current, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

}  // namespace

Dialogs& CurrentDialogs() {
  static Dialogs dialogs{AskSaveFileName, AskOverwrite, AskColour};
  return dialogs;
}

}  // namespace zanbar::entry::ui
