// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace zanbar::graph::ui {

// Draws the grid picture (see GridPicture) with the installed fonts, at the given number of
// device pixels to a pixel of the picture.
QImage DrawGridPicture(qreal pixelRatio);

}  // namespace zanbar::graph::ui
