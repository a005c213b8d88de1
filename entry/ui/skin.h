// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace zanbar::entry::ui {

// The program's look: the style sheet "galaxy.qss" beside the program, read once. Without
// the file a window keeps the plain look.
void ApplySkin(QWidget* window);

// A frame whose caption the skin sets at its top right, where a right-to-left window reads
// it first. Laid out right to left, the frame would mirror the caption to its left; its
// controls are placed by their own positions, so the direction changes nothing else.
void CaptionAtRight(QWidget& frame);

}  // namespace zanbar::entry::ui
