// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

namespace zanbar::shell::ui {

// The introductory picture's parts and where their ink lies, in the picture's pixels: the
// title, the gold line and the subtitle, and the faint symbols kept clear of all three.
struct IntroPictureLayout {
  struct Symbol {
    QString text;
    QPoint baseline;
    QRect ink;
  };
  QRect title, line, subtitle;
  std::vector<Symbol> symbols;
};
IntroPictureLayout LayOutIntroPicture();

// The introductory picture (IntroPictureWidth × IntroPictureHeight): the title over a
// night-blue sky of symbols. Drawn while the program is built, so that the intro shows it
// without loading the title's fonts.
QImage DrawIntroPicture();

}  // namespace zanbar::shell::ui
