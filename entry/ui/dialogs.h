// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace zanbar::entry::ui {

struct SaveFileRequest {
  QWidget* parent = nullptr;
  QString filters;        // in QFileDialog's form: "Text (*.txt);;word documents (*.doc)"
  QString defaultSuffix;  // added to a name typed without extension, such as "TXT"
};

// The file and colour dialogs, behind one replaceable set of functions so that tests can
// answer them. Each returns nothing when the pupil cancels.
struct Dialogs {
  // A file name to save to; the overwrite question is asked separately.
  std::function<std::optional<QString>(const SaveFileRequest&)> saveFileName;
  // Asked when the chosen file exists; true replaces it.
  std::function<bool(QWidget* parent, const QString& path)> confirmOverwrite;
  // A colour, starting from the given one.
  std::function<std::optional<QColor>(QWidget* parent, const QColor& current)> chooseColour;
};

// The dialogs in use: the desktop's own unless a test replaced them.
Dialogs& CurrentDialogs();

// Where a save dialog opens: the folder a file was last saved to (kept in the settings file),
// else the pupil's documents folder, else the home folder; never the program's own folder.
QString FolderForSaving();
// Keeps the folder of a file just chosen to save to, for the next save dialog.
void RememberFolderForSaving(const QString& path);

}  // namespace zanbar::entry::ui
