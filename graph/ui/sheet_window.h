// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "entry/ui/window_design.h"
#include "graph/ui/sheet_canvas.h"

namespace zanbar::graph::ui {

class SheetPicture;

// The graph sheet window `Frmback`: its drawing area `Picture1` at the top left corner,
// larger than the window, which cuts it off.
class SheetWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SheetWindow(QWidget* parent = nullptr);

  static const entry::ui::WindowDesign& Design();

  SheetCanvas& Canvas() { return canvas_; }

 signals:
  // The pointer's place over the drawing area, in sheet units.
  void PointerMoved(double sheetX, double sheetY);

 private:
  SheetCanvas canvas_;
  SheetPicture* picture_;
};

}  // namespace zanbar::graph::ui
