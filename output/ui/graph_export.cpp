// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/graph_export.h"

#include <QIODevice>
#include <QImage>

#include "graph/ui/bitmap_file.h"
#include "output/ui/file_saving.h"

namespace zanbar::output::ui {

// Picks the picture's format by the name's ending, ignoring case, so "a.PNG" gives a PNG and "a" a
// bitmap, and leaves the saving and any message to WriteFile.
bool WriteGraphFile(const FileName& path, const QImage& sheet, entry::Messages& messages) {
  if (!path.Shown().endsWith(".png", Qt::CaseInsensitive)) {
    return WriteFile(
        path, [&sheet](QIODevice& file) { return graph::ui::WriteBitmapFile(file, sheet); },
        messages);
  }
  return WriteFile(
      path, [&sheet](QIODevice& file) { return sheet.save(&file, "PNG"); }, messages);
}

}  // namespace zanbar::output::ui
