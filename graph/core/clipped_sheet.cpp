// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/core/clipped_sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zanbar::graph {
namespace {

// An infinite coordinate as the farthest finite one, so that differences can be taken.
long double Finite(double value) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return std::clamp(value, -kLargest, kLargest);
}

double IntoSquare(double value) {
  return std::clamp(value, -kFarthestSheetUnit, kFarthestSheetUnit);
}

struct PlanePoint {
  long double x, y;
};

// One side of the square: the points with the given coordinate (x or y) at most or at least
// its value.
struct Side {
  bool across;  // a side of x = value, else of y = value
  long double value;
};

// Where the line through `from` in the direction (dx, dy) meets the side. Taken from the end
// that stays, so that an end at an infinity does not swallow the digits of the other.
PlanePoint OnSide(PlanePoint from, long double dx, long double dy, Side side) {
  if (side.across) return {side.value, from.y + (side.value - from.x) * dy / dx};
  return {from.x + (side.value - from.y) * dx / dy, side.value};
}

}  // namespace

bool ClipLine(double& sx1, double& sy1, double& sx2, double& sy2) {
  if (std::isnan(sx1) || std::isnan(sy1) || std::isnan(sx2) || std::isnan(sy2)) return false;
  // Long double holds the differences of the farthest doubles, where a double would overflow.
  const PlanePoint start{Finite(sx1), Finite(sy1)}, end{Finite(sx2), Finite(sy2)};
  const long double dx = end.x - start.x, dy = end.y - start.y;
  const long double far = kFarthestSheetUnit;
  // Liang and Barsky: the part of start + t·(dx, dy), t in [0, 1], on the inner side of each
  // side, each side asking step·t <= room.
  const struct {
    long double step, room;
    Side side;
  } sides[] = {{-dx, start.x + far, {true, -far}},
               {dx, far - start.x, {true, far}},
               {-dy, start.y + far, {false, -far}},
               {dy, far - start.y, {false, far}}};
  long double enter = 0, leave = 1;
  const Side* enteredAt = nullptr;
  const Side* leftAt = nullptr;
  for (const auto& [step, room, side] : sides) {
    if (step == 0) {
      if (room < 0) return false;
      continue;
    }
    const long double t = room / step;
    if (step < 0 && t > enter) {
      enter = t;
      enteredAt = &side;
    } else if (step > 0 && t < leave) {
      leave = t;
      leftAt = &side;
    }
  }
  if (enter > leave) return false;
  // An end already inside is kept exactly as it came.
  if (enteredAt) {
    const PlanePoint moved = OnSide(end, dx, dy, *enteredAt);
    sx1 = IntoSquare(static_cast<double>(moved.x));
    sy1 = IntoSquare(static_cast<double>(moved.y));
  }
  if (leftAt) {
    const PlanePoint moved = OnSide(start, dx, dy, *leftAt);
    sx2 = IntoSquare(static_cast<double>(moved.x));
    sy2 = IntoSquare(static_cast<double>(moved.y));
  }
  return true;
}

void ClippedSheet::Line(double sx1, double sy1, double sx2, double sy2) {
  if (ClipLine(sx1, sy1, sx2, sy2)) sheet_.Line(sx1, sy1, sx2, sy2);
}

void ClippedSheet::Line(double sx1, double sy1, double sx2, double sy2, Rgb colour) {
  if (ClipLine(sx1, sy1, sx2, sy2)) sheet_.Line(sx1, sy1, sx2, sy2, colour);
}

void ClippedSheet::Point(double sx, double sy) {
  if (std::isnan(sx) || std::isnan(sy)) return;
  sheet_.Point(IntoSquare(sx), IntoSquare(sy));
}

void ClippedSheet::Circle(double sx, double sy, double radius) {
  if (std::isnan(sx) || std::isnan(sy) || std::isnan(radius)) return;
  sheet_.Circle(IntoSquare(sx), IntoSquare(sy), std::clamp(radius, 0.0, kFarthestSheetUnit));
}

}  // namespace zanbar::graph
