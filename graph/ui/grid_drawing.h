// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "entry/core/reading_order.h"

namespace zanbar::graph::ui {

// Draws the grid picture (see GridPicture) with the installed fonts, at the given number of
// device pixels to a pixel of the picture, its numbers in the given digits.
QImage DrawGridPicture(qreal pixelRatio, entry::Digits digits);

}  // namespace zanbar::graph::ui
