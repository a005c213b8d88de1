// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/intro_picture.h"

#include "entry/ui/picture_runs.h"

namespace zanbar::shell::ui {

// Fills a new 400 × 223 image from the pixel runs built into the program, with no picture file to
// read.
QImage IntroPicture() {
  QImage picture(IntroPictureWidth, IntroPictureHeight, QImage::Format_RGB32);
  entry::ui::PaintPictureRuns(picture, {IntroPictureRuns, IntroPictureRunsSize}, IntroPictureWidth);
  return picture;
}

}  // namespace zanbar::shell::ui
