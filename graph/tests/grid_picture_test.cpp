// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/grid_picture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QRect>
#include <functional>
#include <string>

#include "graph/core/sheet_geometry.h"
#include "graph/ui/grid_drawing.h"

namespace zanbar::graph::ui {
namespace {

std::string Where(int x, int y) { return "pixel " + std::to_string(x) + ", " + std::to_string(y); }

int CountPixels(const QImage& image, QRect box, const std::function<bool(QColor)>& wanted) {
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) count += wanted(image.pixelColor(x, y));
  }
  return count;
}

bool Greenish(QColor c) { return c.green() > c.red() + 30 && c.green() > c.blue() + 30; }
bool Bluish(QColor c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 60; }

constexpr entry::Digits kBothDigits[] = {entry::Digits::Western, entry::Digits::ArabicIndic};

// The pictures shipped in the program are the ones their drawing makes, pixel for pixel, and
// they differ only where the numbers stand, under the horizontal axis and right of the
// vertical one.
TEST(GridPicture, IsWhatTheDrawingMakes) {
  for (const entry::Digits digits : kBothDigits) {
    SCOPED_TRACE(static_cast<int>(digits));
    const QImage shipped = GridPicture(digits), drawn = DrawGridPicture(1, digits);
    ASSERT_EQ(shipped.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) differing += shipped.pixel(x, y) != drawn.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
  }
  const QImage western = GridPicture(entry::Digits::Western);
  const QImage arabicIndic = GridPicture(entry::Digits::ArabicIndic);
  int besideTheAxes = 0, elsewhere = 0;
  for (int y = 0; y < western.height(); ++y)
    for (int x = 0; x < western.width(); ++x) {
      const bool differs = western.pixel(x, y) != arabicIndic.pixel(x, y);
      const bool numbers = (y > 224 && y < 252) || (x > 224 && x < 254);
      (numbers ? besideTheAxes : elsewhere) += differs;
    }
  EXPECT_GT(besideTheAxes, 100);
  EXPECT_EQ(elsewhere, 0);
}

TEST(GridPicture, PaintsIntoTheCornerOfALargerImage) {
  QImage sheet(GridPictureSize + 12, GridPictureSize + 4, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  PaintGridPicture(sheet);  // in the digits chosen, Western unless the pupil chose otherwise
  EXPECT_EQ(sheet.copy(0, 0, GridPictureSize, GridPictureSize),
            GridPicture(entry::Digits::Western));
  EXPECT_EQ(sheet.pixel(GridPictureSize, 10), qRgb(255, 255, 255));
  EXPECT_EQ(sheet.pixel(10, GridPictureSize), qRgb(255, 255, 255));
}

TEST(GridPicture, LinesAndAxesLieOnTheUnitPixels) {
  const QImage grid = GridPicture(entry::Digits::Western);
  ASSERT_EQ(grid.size(), QSize(GridPictureSize, GridPictureSize));
  struct Case {
    int x, y;
    QRgb expected;
  };
  const Case cases[] = {
      // The axes, three pixels wide around pixel 224, both ways.
      {60, 224, AxisColour},
      {400, 223, AxisColour},
      {300, 225, AxisColour},
      {224, 60, AxisColour},
      {223, 400, AxisColour},
      {225, 300, AxisColour},
      // Grid lines at 224 + 28k, away from the numbers.
      {224 + 28 * 3, 100, GridLineColour},
      {224 - 28 * 7, 350, GridLineColour},
      {224 + 28 * 7, 60, GridLineColour},
      {100, 224 - 28 * 3, GridLineColour},
      {350, 224 + 28 * 7, GridLineColour},
      {60, 224 - 28 * 7, GridLineColour},
      // Between the lines lies the plain background.
      {224 + 28 * 3 + 1, 100, GridBackgroundColour},
      {224 + 28 * 3 - 1, 100, GridBackgroundColour},
      {100, 224 - 28 * 3 + 1, GridBackgroundColour},
      {322, 126, GridBackgroundColour},
      // Arrow heads at both ends of both axes.
      {440, 224, ArrowColour},
      {12, 224, ArrowColour},
      {224, 12, ArrowColour},
      {224, 440, ArrowColour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Where(c.x, c.y));
    EXPECT_EQ(QColor(grid.pixel(c.x, c.y)), QColor(c.expected));
  }
}

TEST(GridPicture, FrameSurroundsTheGrid) {
  const QImage grid = GridPicture(entry::Digits::Western);
  for (const QPoint p :
       {QPoint(0, 200), QPoint(452, 200), QPoint(200, 0), QPoint(200, 452), QPoint(2, 2)}) {
    SCOPED_TRACE(Where(p.x(), p.y()));
    const QColor c = grid.pixelColor(p);
    // Gold: much more red and green than blue.
    EXPECT_GT(c.red(), c.blue() + 60);
    EXPECT_GT(c.green(), c.blue() + 40);
  }
}

TEST(GridPicture, NumbersSitAtTheirLinesWithTheMinusSignOnTheRight) {
  for (const entry::Digits digits : kBothDigits)
    for (int unit = -GridLastUnit; unit <= GridLastUnit; ++unit) {
      const QImage grid = GridPicture(digits);
      if (unit == 0) continue;
      SCOPED_TRACE("unit " + std::to_string(unit) + " digits " +
                   std::to_string(static_cast<int>(digits)));
      const int across = GridOriginPixel + GridPixelsPerUnit * unit;
      const int down = GridOriginPixel - GridPixelsPerUnit * unit;
      // Below the horizontal axis: the digit around its line, the minus sign right of it.
      EXPECT_GT(CountPixels(grid, QRect(across - 3, 227, 7, 20), Greenish), 5);
      const int rightOfDigit = CountPixels(grid, QRect(across + 5, 227, 8, 20), Greenish);
      const int leftOfDigit = CountPixels(grid, QRect(across - 13, 227, 8, 20), Greenish);
      EXPECT_EQ(leftOfDigit, 0);
      if (unit < 0) {
        EXPECT_GT(rightOfDigit, 0);
      } else {
        EXPECT_EQ(rightOfDigit, 0);
      }
      // Right of the vertical axis, centred on its line; nothing left of the axis.
      EXPECT_GT(CountPixels(grid, QRect(227, down - 5, 12, 11), Greenish), 5);
      EXPECT_EQ(CountPixels(grid, QRect(200, down - 5, 22, 11), Greenish), 0);
    }
}

TEST(GridPicture, AxisLettersInBlueAtTheAxisEnds) {
  const QImage grid = GridPicture(entry::Digits::Western);
  EXPECT_GT(CountPixels(grid, QRect(405, 190, 42, 32), Bluish), 10) << "س";
  EXPECT_GT(CountPixels(grid, QRect(186, 5, 36, 40), Bluish), 10) << "ص";
  EXPECT_EQ(CountPixels(grid, QRect(5, 5, 170, 170), Bluish), 0);
}

}  // namespace
}  // namespace zanbar::graph::ui
