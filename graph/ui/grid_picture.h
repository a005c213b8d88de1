// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

#include "entry/core/reading_order.h"

namespace zanbar::graph::ui {

// Colours of the grid picture.
inline constexpr QRgb GridBackgroundColour = qRgb(222, 216, 198);  // grey-beige
inline constexpr QRgb GridLineColour = qRgb(238, 210, 0);          // yellow
inline constexpr QRgb AxisColour = qRgb(128, 0, 128);              // purple
inline constexpr QRgb ArrowColour = qRgb(220, 0, 0);               // red
inline constexpr QRgb AxisLetterColour = qRgb(0, 0, 220);          // blue
inline constexpr QRgb AxisNumberColour = qRgb(0, 100, 0);          // dark green

// The squared sheet's picture: a gold frame around grid lines for the whole units -7 to 7,
// the axes through pixel 224 with arrow heads, their letters and numbers in the given digits.
// Drawn once for each kind of digits while the program is built (DrawGridPicture), so that it
// is the same on every desktop and a graph is drawn without loading fonts.
QImage GridPicture(entry::Digits digits);
// The grid picture in the digits the pupil chose, painted into the top left corner of an image
// of 32-bit pixels at least as large, without an image of its own between them.
void PaintGridPicture(QImage& image);
// The grid picture drawn afresh for a screen of several device pixels to a pixel, in the
// digits the pupil chose.
QImage SharpGridPicture(qreal pixelRatio);

}  // namespace zanbar::graph::ui
