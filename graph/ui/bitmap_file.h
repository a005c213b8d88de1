// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QImage>

namespace zanbar::graph::ui {

// Writes a picture as a Windows bitmap file, 24 bits a pixel, byte for byte as QImage writes
// it, but without loading Qt's image format plugins (their loading costs more than the writing
// itself). False when the device took less than all of it.
bool WriteBitmapFile(QIODevice& device, const QImage& picture);

}  // namespace zanbar::graph::ui
