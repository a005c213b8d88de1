// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/grid_picture.h"

#include <algorithm>

#include "graph/core/sheet_geometry.h"
#include "graph/ui/grid_picture_runs.h"

namespace zanbar::graph::ui {

void PaintGridPicture(QImage& image) {
  Q_ASSERT(image.format() == QImage::Format_RGB32 && image.width() >= GridPictureSize &&
           image.height() >= GridPictureSize);
  int x = 0, y = 0;
  for (std::size_t i = 0; i + 1 < GridPictureRunsSize; i += 2) {
    // A run may go on past the end of a row into the next ones.
    for (std::uint32_t left = GridPictureRuns[i]; left > 0;) {
      const int length = std::min<int>(static_cast<int>(left), GridPictureSize - x);
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      std::fill_n(row + x, length, GridPictureRuns[i + 1]);
      left -= length;
      x += length;
      if (x == GridPictureSize) {
        x = 0;
        ++y;
      }
    }
  }
}

QImage GridPicture() {
  QImage picture(GridPictureSize, GridPictureSize, QImage::Format_RGB32);
  PaintGridPicture(picture);
  return picture;
}

}  // namespace zanbar::graph::ui
