// SPDX-License-Identifier: GPL-3.0-or-later
// Saving through the save dialog: with the windows, since the command line names its files
// itself and never shows a dialog (file_saving.h, graph_export.h, solution_text_export.h
// declare these beside the writers they end in).
#include <QFileInfo>
#include <QIODevice>
#include <QImage>

#include "entry/ui/dialogs.h"
#include "entry/ui/qt_text.h"
#include "graph/ui/bitmap_file.h"
#include "output/core/solution_file.h"
#include "output/ui/file_saving.h"
#include "output/ui/graph_export.h"
#include "output/ui/solution_text_export.h"

namespace zanbar::output::ui {

using entry::ui::FromQt;
using entry::ui::ToQt;

std::optional<QString> AskSaveTarget(QWidget* parent, const QString& filters,
                                     std::string_view defaultExtension) {
  entry::ui::Dialogs& dialogs = entry::ui::CurrentDialogs();
  const std::optional<QString> chosen =
      dialogs.saveFileName({parent, filters, ToQt(defaultExtension)});
  if (!chosen) return std::nullopt;
  const QString path = ToQt(WithDefaultExtension(FromQt(*chosen), defaultExtension));
  if (QFileInfo::exists(path) && !dialogs.confirmOverwrite(parent, path)) return std::nullopt;
  return path;
}

void SaveGraph(QWidget* parent, const std::function<QImage()>& readSheet,
               entry::Messages& messages) {
  const std::optional<QString> path = AskSaveTarget(parent, QStringLiteral(" bmp (*.bmp)"), "bmp");
  if (!path) return;
  const QImage sheet = readSheet();
  WriteFile(
      *path, [&sheet](QIODevice& file) { return graph::ui::WriteBitmapFile(file, sheet); },
      messages);
}

void SaveSolutionText(QWidget* parent, const std::function<std::string()>& readText,
                      entry::Messages& messages) {
  const std::optional<QString> path =
      AskSaveTarget(parent, QStringLiteral("Text (*.txt);;word documents (*.doc)"), "TXT");
  if (!path) return;
  WriteSolutionTextFile(*path, readText(), messages);
}

}  // namespace zanbar::output::ui
