// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QWidget>

#include "graph/ui/sheet_canvas.h"

namespace zanbar::graph::ui {
class SheetPicture;
}

namespace zanbar::practice::ui {

// The squared sheet on which the pupil places an ordered pair with a click.
class ClickSheet : public QWidget {
  Q_OBJECT

 public:
  explicit ClickSheet(QWidget* parent);

  graph::ui::SheetCanvas& Canvas() { return canvas_; }
  // The pixel of the sheet where a graph point lies.
  static QPointF PixelOf(double x, double y);
  // A ring around the point: green where the pupil placed it right, red where not.
  void MarkPoint(double x, double y, bool right);

 signals:
  // The point under the click, in graph units.
  void Clicked(double x, double y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  graph::ui::SheetCanvas canvas_;  // before the picture, which shows it
  graph::ui::SheetPicture* picture_;
};

}  // namespace zanbar::practice::ui
