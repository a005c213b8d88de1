// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <variant>
#include <vector>

#include "graph/core/sheet_port.h"

namespace zanbar::graph {

// The sheet operations as plain data, in sheet units, so that a drawing can be kept,
// compared and replayed onto a real sheet later.
namespace sheet_op {

struct Clear {
  friend bool operator==(const Clear&, const Clear&) = default;
};
struct PenWidth {
  int pixels = 1;
  friend bool operator==(const PenWidth&, const PenWidth&) = default;
};
struct Style {
  LineStyle style = LineStyle::Solid;
  friend bool operator==(const Style&, const Style&) = default;
};
struct PenColour {
  Rgb colour;
  friend bool operator==(const PenColour&, const PenColour&) = default;
};
struct Line {
  double sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
  std::optional<Rgb> colour;  // none: the pen colour
  friend bool operator==(const Line&, const Line&) = default;
};
struct Point {
  double sx = 0, sy = 0;
  friend bool operator==(const Point&, const Point&) = default;
};
struct Circle {
  double sx = 0, sy = 0, radius = 0;
  friend bool operator==(const Circle&, const Circle&) = default;
};
struct Background {
  Rgb colour;
  friend bool operator==(const Background&, const Background&) = default;
};

// Readable forms for test failures, such as "Line(21, 14, 35, 14, rgb(255, 0, 0))".
std::ostream& operator<<(std::ostream& out, const Clear&);
std::ostream& operator<<(std::ostream& out, const PenWidth& op);
std::ostream& operator<<(std::ostream& out, const Style& op);
std::ostream& operator<<(std::ostream& out, const PenColour& op);
std::ostream& operator<<(std::ostream& out, const Line& op);
std::ostream& operator<<(std::ostream& out, const Point& op);
std::ostream& operator<<(std::ostream& out, const Circle& op);
std::ostream& operator<<(std::ostream& out, const Background& op);

}  // namespace sheet_op

using SheetOp =
    std::variant<sheet_op::Clear, sheet_op::PenWidth, sheet_op::Style, sheet_op::PenColour,
                 sheet_op::Line, sheet_op::Point, sheet_op::Circle, sheet_op::Background>;

// A sheet that keeps nothing drawn on it: for a handler whose drawing no one looks at.
class UnseenSheet : public SheetPort {
 public:
  void Clear() override {}
  void SetPenWidth(int) override {}
  void SetLineStyle(LineStyle) override {}
  void SetPenColour(Rgb) override {}
  void Line(double, double, double, double) override {}
  void Line(double, double, double, double, Rgb) override {}
  void Point(double, double) override {}
  void Circle(double, double, double) override {}
  void SetBackground(Rgb) override {}
};

// A sheet without a screen: keeps every operation in order.
class SheetRecorder : public SheetPort {
 public:
  void Clear() override;
  void SetPenWidth(int pixels) override;
  void SetLineStyle(LineStyle style) override;
  void SetPenColour(Rgb colour) override;
  void Line(double sx1, double sy1, double sx2, double sy2) override;
  void Line(double sx1, double sy1, double sx2, double sy2, Rgb colour) override;
  void Point(double sx, double sy) override;
  void Circle(double sx, double sy, double radius) override;
  void SetBackground(Rgb colour) override;

  std::vector<SheetOp> ops;
};

// Performs recorded operations, in order, on another sheet.
void Replay(std::span<const SheetOp> ops, SheetPort& sheet);

}  // namespace zanbar::graph
