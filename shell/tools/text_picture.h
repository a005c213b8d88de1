// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextOption>

#include "entry/core/reading_order.h"

namespace zanbar::shell::tools {

// A picture's text source: the title on its first line, then the lines under it; lines
// starting with '#' are notes for the teacher and are not drawn. An empty line leaves a
// small gap.
struct PictureText {
  QString name;  // the file name without ".txt": the picture's name
  QString title;
  QStringList lines;
};

PictureText ReadPictureText(const QString& sourcePath);

// The picture drawn from its text. The help and exercise cards are 297 × 153, the about
// picture 300 × 150 (its lower part left plain for the window's labels), the logo 50 × 49.
// problem names what did not fit; it is empty when every line is drawn whole.
struct DrawnPicture {
  QImage image;
  QString problem;
};

// Its numbers in the given digits.
DrawnPicture DrawPicture(const PictureText& text, entry::Digits digits);

// A cell of a line as the picture sets it: read from the right, its numbers in reading order
// as the program's previews show them, so an equation or a pair reads the same in both.
struct CellSetting {
  QString text;
  QTextOption option;
};
CellSetting SetCell(const QString& cell, Qt::Alignment alignment, entry::Digits digits);

}  // namespace zanbar::shell::tools
