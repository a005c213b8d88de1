// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/dialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>
#include <algorithm>

#include "entry/ui/qt_messages.h"

namespace zanbar::entry::ui {
namespace {

constexpr auto kSavedFolderKey = "files/saved-folder";

QSettings UserSettings() {
  return QSettings(QSettings::UserScope, QStringLiteral("zanbar"), QStringLiteral("zanbar"));
}

// Qt's own dialog (where the desktop has none) shows its columns whole: names, sizes, types
// and dates as long as they are, each time a folder is read.
void ShowColumnsWhole(QFileDialog& dialog) {
  auto* files = dialog.findChild<QTreeView*>();
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!files || !model) return;
  files->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  files->header()->setStretchLastSection(false);
  QObject::connect(model, &QFileSystemModel::directoryLoaded, files,
                   [files] { files->header()->resizeSections(QHeaderView::ResizeToContents); });
}

// Wide enough for the columns and the buttons' captions, never beyond the screen.
void FitTheScreen(QFileDialog& dialog) {
  const QScreen* screen =
      dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  dialog.resize(std::min(900, room.width() - 40), std::min(540, room.height() - 60));
}

std::optional<QString> AskSaveFileName(const SaveFileRequest& request) {
  QFileDialog dialog(request.parent, QString(), FolderForSaving(), request.filters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The overwrite question comes after the default extension is added, so the dialog
  // itself must not ask it.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  ShowColumnsWhole(dialog);
  FitTheScreen(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString name = dialog.selectedFiles().front();
  if (name.isEmpty()) return std::nullopt;
  RememberFolderForSaving(name);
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

QString FolderForSaving() {
  QString saved = UserSettings().value(kSavedFolderKey).toString();
  if (!saved.isEmpty() && QFileInfo(saved).isDir()) return saved;
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void RememberFolderForSaving(const QString& path) {
  UserSettings().setValue(kSavedFolderKey, QFileInfo(path).absolutePath());
}

Dialogs& CurrentDialogs() {
  static Dialogs dialogs{AskSaveFileName, AskOverwrite, AskColour};
  return dialogs;
}

}  // namespace zanbar::entry::ui
