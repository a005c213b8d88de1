// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheet/core/worksheet_sheet.h"

class QPaintDevice;
class QPainter;
class QRectF;

namespace zanbar::worksheet::ui {

// Where the pages go: a PDF, a printer, or the window's picture of the first page. The device
// is A4, and painting starts at its top left corner (no margins of its own).
class PageTarget {
 public:
  virtual ~PageTarget() = default;
  virtual QPaintDevice& Device() = 0;
  // Starts the next page; false when no more are wanted.
  virtual bool NextPage() = 0;
};

// The page, in millimetres.
inline constexpr double kPageWidthMm = 210, kPageHeightMm = 297;

// The worksheet's parts page after page, A4, right to left: the pupils' pages (the head,
// then each exercise with its room to work and its own grid, never split across pages), the
// list of answers, the worked key (each solution beside its graph). Each graph is drawn when
// its page is and let go, so nothing of the pages is kept once painted.
void PaintWorksheet(const AnsweredWorksheet& worksheet, const WorksheetParts& parts,
                    PageTarget& target);

// The squared grid a pupil draws on, light so that pencil shows, over the rectangle (device
// units): the sheet's whole units -7 to 7 both ways with the axes and their numbers.
void PaintPupilGrid(QPainter& painter, const QRectF& square);

}  // namespace zanbar::worksheet::ui
