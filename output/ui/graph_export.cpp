// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/graph_export.h"

#include <QIODevice>
#include <QImage>

#include "output/ui/file_saving.h"

namespace zanbar::output::ui {

void SaveGraph(QWidget* parent, const std::function<QImage()>& readSheet,
               entry::Messages& messages) {
  const std::optional<QString> path = AskSaveTarget(parent, QStringLiteral(" bmp (*.bmp)"), "bmp");
  if (!path) return;
  const QImage sheet = readSheet();
  WriteFile(
      *path, [&sheet](QIODevice& file) { return sheet.save(&file, "BMP"); }, messages);
}

bool WriteGraphFile(const FileName& path, const QImage& sheet, entry::Messages& messages) {
  const char* format = path.Shown().endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "BMP";
  return WriteFile(
      path, [&sheet, format](QIODevice& file) { return sheet.save(&file, format); }, messages);
}

}  // namespace zanbar::output::ui
