// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/grid_picture.h"

#include "entry/ui/picture_runs.h"
#include "graph/core/sheet_geometry.h"
#include "graph/ui/grid_picture_runs.h"

namespace zanbar::graph::ui {

// Unpacks the pixel runs stored at build time into an image, either the caller's or one
// GridPicture creates at exactly the picture's size.
void PaintGridPicture(QImage& image) {
  // Q_ASSERT disappears in release builds, so callers must keep these conditions themselves.
  Q_ASSERT(image.format() == QImage::Format_RGB32 && image.width() >= GridPictureSize &&
           image.height() >= GridPictureSize);
  entry::ui::PaintPictureRuns(image, {GridPictureRuns, GridPictureRunsSize}, GridPictureSize);
}

QImage GridPicture() {
  QImage picture(GridPictureSize, GridPictureSize, QImage::Format_RGB32);
  PaintGridPicture(picture);
  return picture;
}

}  // namespace zanbar::graph::ui
