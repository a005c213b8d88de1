// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zanbar::sections::system {

// The system a1·x + b1·y = c1, a2·x + b2·y = c2.
struct Coefficients {
  double a1 = 0, b1 = 0, c1 = 0;
  double a2 = 0, b2 = 0, c2 = 0;
};

// What the two-equation window keeps besides its box texts, while it is open.
struct SectionState {
  // a1·x + b1·y = c1 and a2·x + b2·y = c2, as last read from their boxes.
  double a1 = 0, b1 = 0, c1 = 0;
  double a2 = 0, b2 = 0, c2 = 0;
  // The intersection of the last graphical solution: x = xNumerator / xDenominator and
  // y = yNumerator / yDenominator.
  float xNumerator = 0, xDenominator = 0, yNumerator = 0, yDenominator = 0;

  Coefficients System() const { return {a1, b1, c1, a2, b2, c2}; }
};

}  // namespace zanbar::sections::system
