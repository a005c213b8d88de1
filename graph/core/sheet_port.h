// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/core/form_design.h"

namespace zanbar::graph {

using entry::Rgb;

// Line styles of the sheet's pen; any style but Solid shows only at pen width 1.
enum class LineStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

// Drawing on the graph sheet, in sheet units: a character cell, 8 pixels across and
// 16 pixels down, from the top left corner of the drawing area.
class SheetPort {
 public:
  virtual ~SheetPort() = default;
  // Removes every drawing; the grid picture and the pen stay.
  virtual void Clear() = 0;
  virtual void SetPenWidth(int pixels) = 0;
  virtual void SetLineStyle(LineStyle style) = 0;
  virtual void SetPenColour(Rgb colour) = 0;
  virtual void Line(double sx1, double sy1, double sx2, double sy2) = 0;
  // In the given colour; the pen colour stays as it is.
  virtual void Line(double sx1, double sy1, double sx2, double sy2, Rgb colour) = 0;
  virtual void Point(double sx, double sy) = 0;
  // Radius in horizontal sheet units.
  virtual void Circle(double sx, double sy, double radius) = 0;
  // Clears as Clear does and fills the area the grid picture leaves uncovered.
  virtual void SetBackground(Rgb colour) = 0;
};

}  // namespace zanbar::graph
