// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/core/sheet_port.h"

namespace zanbar::graph {

// How far from the sheet's corner a coordinate may lie, in sheet units: far beyond the drawing
// area (58 by 29 units), and small enough that every painter works with it exactly.
inline constexpr double kFarthestSheetUnit = 1e5;

// A sheet that holds every coordinate to the finite square of ±kFarthestSheetUnit before
// drawing on the sheet behind it: a line is cut where it leaves the square (its visible part
// unchanged), a line wholly outside it or with a coordinate that is no number is not drawn, a
// point or circle is moved to the square's edge. An infinite end, as an overflowing SheetY
// gives, counts as lying that way beyond the square.
class ClippedSheet : public SheetPort {
 public:
  explicit ClippedSheet(SheetPort& sheet) : sheet_(sheet) {}

  void Clear() override { sheet_.Clear(); }
  void SetPenWidth(int pixels) override { sheet_.SetPenWidth(pixels); }
  void SetLineStyle(LineStyle style) override { sheet_.SetLineStyle(style); }
  void SetPenColour(Rgb colour) override { sheet_.SetPenColour(colour); }
  void Line(double sx1, double sy1, double sx2, double sy2) override;
  void Line(double sx1, double sy1, double sx2, double sy2, Rgb colour) override;
  void Point(double sx, double sy) override;
  void Circle(double sx, double sy, double radius) override;
  void SetBackground(Rgb colour) override { sheet_.SetBackground(colour); }

 private:
  SheetPort& sheet_;
};

// The part of the line from (sx1, sy1) to (sx2, sy2) inside the square, written back into the
// four; false when no part is inside.
bool ClipLine(double& sx1, double& sy1, double& sx2, double& sy2);

}  // namespace zanbar::graph
