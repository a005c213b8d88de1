// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/grid_picture.h"

#include "entry/ui/picture_runs.h"
#include "entry/ui/shown_numbers.h"
#include "graph/core/sheet_geometry.h"
#include "graph/ui/grid_drawing.h"
#include "graph/ui/grid_picture_runs.h"

namespace zanbar::graph::ui {

namespace {

// Supplies the grid in two forms: unpacked from run tables at one device pixel to a pixel, or
// drawn with fonts at a given ratio and remembered. Filling a caller's image and making a new
// picture both end in the function below, where the digits select the table. The functions that
// take no digits read the current setting at each call.
void PaintGridPicture(QImage& image, entry::Digits digits) {
  Q_ASSERT(image.format() == QImage::Format_RGB32 && image.width() >= GridPictureSize &&
           image.height() >= GridPictureSize);
  if (digits == entry::Digits::ArabicIndic)
    entry::ui::PaintPictureRuns(image, {GridPictureRunsArabicIndic, GridPictureRunsArabicIndicSize},
                                GridPictureSize);
  else
    entry::ui::PaintPictureRuns(image, {GridPictureRuns, GridPictureRunsSize}, GridPictureSize);
}

}  // namespace

void PaintGridPicture(QImage& image) {
  PaintGridPicture(image, entry::ui::ShownDigits::Setting().Current());
}

QImage GridPicture(entry::Digits digits) {
  // QImage leaves new pixels uninitialised, so any the runs did not cover would hold garbage.
  QImage picture(GridPictureSize, GridPictureSize, QImage::Format_RGB32);
  PaintGridPicture(picture, digits);
  return picture;
}

// Kept for the next clearing while the ratio and the digits stay.
QImage SharpGridPicture(qreal pixelRatio) {
  static QImage picture;
  static entry::Digits drawnIn = entry::Digits::Western;
  const entry::Digits digits = entry::ui::ShownDigits::Setting().Current();
  // Only one picture is held: going from ratio 2 to 3 and back draws it twice more.
  if (picture.isNull() || picture.devicePixelRatio() != pixelRatio || drawnIn != digits) {
    picture = DrawGridPicture(pixelRatio, digits);
    drawnIn = digits;
  }
  return picture;
}

}  // namespace zanbar::graph::ui
