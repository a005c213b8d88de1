// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/sheet_canvas.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include "entry/ui/shown_numbers.h"
#include "graph/core/sheet_geometry.h"
#include "graph/ui/grid_picture.h"

namespace zanbar::graph::ui {
namespace {

// Draws on canvases and reads the pixels back, for lines, dots, circles, wiping, the grid's digits
// and the sharper second picture of a canvas with a higher screen ratio. Drawings given in graph
// units pass through SheetX and SheetY, and the same mapping, scaled to pixels, tells where to
// look. Expected pixels come from known colours, the grid picture or another canvas given the same
// calls. Pen settings stay in force from call to call, so the order of calls within a test
// matters.
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Blue{0, 0, 255};
constexpr Rgb Grey{128, 128, 128};
// The same colours as QColor, the type in which pixels are read back; the pen takes Rgb.
const QColor red(255, 0, 0), blue(0, 0, 255), grey(128, 128, 128);

// The pixel a graph point falls on.
QPoint GraphPixel(double x, double y) {
  // The casts cut off fractions. Graph (1, 1) is sheet (31.5, 12.25) and so pixel (252, 196); a
  // graph unit is 28 pixels, so whole and half units land exactly on a pixel.
  return {static_cast<int>(SheetX(x) * PixelsPerCellAcross),
          static_cast<int>(SheetY(y) * PixelsPerCellDown)};
}

// Both fromX and toX are counted, so a span of n pixels ends at fromX + n - 1. A pixel counts when
// its colour matches exactly, which leaves out blended edge pixels.
int CountInRow(const QImage& image, int y, int fromX, int toX, const QColor& colour) {
  int count = 0;
  for (int x = fromX; x <= toX; ++x) count += image.pixelColor(x, y) == colour;
  return count;
}

QImage FreshSheet() { return SheetCanvas().Image(); }

TEST(SheetCanvas, StartsWithTheGridOnTheButtonColour) {
  SheetCanvas canvas;
  const QImage& image = canvas.Image();
  ASSERT_EQ(image.size(), QSize(SheetWidthPixels, SheetHeightPixels));
  const QImage grid = GridPicture(entry::Digits::Western);
  // Qt does not treat images of different formats as equal, so the grid is first brought to the
  // canvas's format.
  EXPECT_EQ(image.copy(grid.rect()), grid.convertToFormat(image.format()));
  const QColor button = QGuiApplication::palette().color(QPalette::Button);
  // Column 460 and row 455 lie in the strips, 12 pixels wide and 4 pixels high, that the 453-pixel
  // grid picture leaves uncovered on a sheet of 465 by 457.
  EXPECT_EQ(image.pixelColor(460, 100), button);
  EXPECT_EQ(image.pixelColor(100, 455), button);
}

TEST(SheetCanvas, ThinLineColoursThePixelsBetweenItsEnds) {
  SheetCanvas canvas;
  canvas.SetPenColour(Red);
  canvas.Line(SheetX(-2), SheetY(0), SheetX(2), SheetY(0));
  const QImage& image = canvas.Image();
  const QPoint from = GraphPixel(-2, 0), to = GraphPixel(2, 0);
  // The ends are pixels 168 and 280, so the 112 pixels from 168 to 279 must be red. Whether the
  // pixel at the far end is painted is left open; the next checks look two pixels beyond each end.
  EXPECT_EQ(CountInRow(image, from.y(), from.x(), to.x() - 1, red), to.x() - from.x());
  EXPECT_NE(image.pixelColor(from.x() - 2, from.y()), red);
  EXPECT_NE(image.pixelColor(to.x() + 2, from.y()), red);
  // One pixel wide: the axis above and below is untouched.
  EXPECT_EQ(image.pixel(224, from.y() - 1), AxisColour);
  EXPECT_EQ(image.pixel(224, from.y() + 1), AxisColour);
}

TEST(SheetCanvas, LineStylesShowOnlyOnThinLines) {
  const LineStyle styles[] = {LineStyle::Dash, LineStyle::Dot, LineStyle::DashDot,
                              LineStyle::DashDotDot};
  const QPoint from = GraphPixel(-6, 3), to = GraphPixel(6, 3);
  const int length = to.x() - from.x() - 1;
  for (const LineStyle style : styles) {
    SCOPED_TRACE("style " + std::to_string(static_cast<int>(style)));
    SheetCanvas canvas;
    canvas.SetPenColour(Red);
    canvas.SetLineStyle(style);
    canvas.Line(SheetX(-6), SheetY(3), SheetX(6), SheetY(3));
    const int thin = CountInRow(canvas.Image(), from.y(), from.x(), to.x() - 1, red);
    // The line runs from pixel 56 to 392, which makes length 335, so between 112 and 300 pixels
    // must be red. That proves there are gaps without fixing the pattern of each style.
    EXPECT_GT(thin, length / 3);
    EXPECT_LT(thin, length * 9 / 10);

    canvas.SetPenWidth(2);
    canvas.Line(SheetX(-6), SheetY(-3), SheetX(6), SheetY(-3));
    const QPoint low = GraphPixel(-6, -3);
    // The style is still set, but at width 2 the line at row 308 must cover rows 307 and 308
    // without a gap, 336 pixels in each.
    for (const int y : {low.y() - 1, low.y()}) {
      EXPECT_EQ(CountInRow(canvas.Image(), y, low.x(), to.x() - 1, red), to.x() - low.x());
    }
  }
}

TEST(SheetCanvas, LineInItsOwnColourKeepsThePenColour) {
  SheetCanvas canvas;
  canvas.SetPenColour(Red);
  canvas.Line(SheetX(-3), SheetY(2), SheetX(3), SheetY(2), Blue);
  canvas.Line(SheetX(-3), SheetY(4), SheetX(3), SheetY(4));
  // The pixels are read five columns right of x = 1, away from the vertical grid line there. The
  // second line was drawn without a colour of its own, so its red shows that Blue did not stay in
  // the pen.
  EXPECT_EQ(canvas.Image().pixelColor(GraphPixel(1, 2) + QPoint(5, 0)), blue);
  EXPECT_EQ(canvas.Image().pixelColor(GraphPixel(1, 4) + QPoint(5, 0)), red);
}

TEST(SheetCanvas, ClearRemovesDrawingsAndKeepsTheGridAndPen) {
  SheetCanvas canvas;
  canvas.SetPenColour(Red);
  canvas.SetPenWidth(2);
  canvas.Line(SheetX(-5), SheetY(-5), SheetX(5), SheetY(5));
  canvas.Circle(SheetX(1), SheetY(1), 1);
  // The drawing has to show first, or the comparison after Clear would also pass if nothing had
  // been drawn.
  ASSERT_NE(canvas.Image(), FreshSheet());

  canvas.Clear();
  EXPECT_EQ(canvas.Image(), FreshSheet());

  canvas.Line(SheetX(-5), SheetY(1), SheetX(5), SheetY(1));
  const QPoint on = GraphPixel(2, 1) + QPoint(5, 0);
  // No pen call follows Clear, so colour and width must have survived it. For y = 1 a width of 2
  // paints rows 196 and 195.
  EXPECT_EQ(canvas.Image().pixelColor(on), red);
  EXPECT_EQ(canvas.Image().pixelColor(on - QPoint(0, 1)), red) << "still two pixels wide";
}

// The blank sheet is painted when it is next needed, and dots go straight into the pixels: a dot
// after clearing lands on the blank sheet, never on what was drawn before.
TEST(SheetCanvas, ADotAfterClearingLandsOnTheBlankSheet) {
  const std::pair<const char*, std::function<void(SheetCanvas&)>> wipes[] = {
      {"cleared", [](SheetCanvas& canvas) { canvas.Clear(); }},
      {"given a background", [](SheetCanvas& canvas) { canvas.SetBackground(Grey); }},
      {"cleared twice", [](SheetCanvas& canvas) {
         canvas.Clear();
         canvas.Clear();
       }}};
  for (const auto& [name, wipe] : wipes) {
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE(std::string(name) + " at ratio " + std::to_string(ratio));
      SheetCanvas canvas(ratio), blank(ratio);
      canvas.SetPenColour(Red);
      for (double x = -3; x <= 3; x += 0.5) canvas.Point(SheetX(x), SheetY(1));
      canvas.Line(SheetX(-3), SheetY(2), SheetX(3), SheetY(2));
      wipe(canvas);
      // Nothing reads the picture between the wipe and this dot, so Point itself has to see to it
      // that a blank sheet still waiting to be painted is painted first.
      canvas.Point(SheetX(-2), SheetY(-3));
      wipe(blank);
      // The expected picture is made without Point: a blank canvas is wiped the same way and the
      // pixel of graph (-2, -3), which is (168, 308), is set by hand.
      QImage expected = blank.Image().copy();
      expected.setPixelColor(GraphPixel(-2, -3), red);
      EXPECT_EQ(canvas.Image(), expected);
      if (ratio > 1) {
        QImage sharp = blank.SharpImage().copy();
        // At ratio 2 a sheet pixel is a block of two by two device pixels, so this dot fills
        // columns 336 and 337 in rows 616 and 617.
        const QPoint pixel = GraphPixel(-2, -3) * 2;
        for (const QPoint device : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
          sharp.setPixelColor(pixel + device, red);
        EXPECT_EQ(canvas.SharpImage(), sharp);
      }
    }
  }
}

TEST(SheetCanvas, ACopyOfThePictureKeepsItThroughLaterDrawing) {
  for (const qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    SheetCanvas canvas(ratio);
    canvas.SetPenColour(Blue);
    canvas.Point(SheetX(1), SheetY(1));
    const QImage kept = canvas.Image(), keptSharp = canvas.SharpImage();
    // Copies of a QImage share their pixels until one of them is changed through QImage, so a
    // canvas writing straight into shared pixels would alter kept as well. copy() gives separate
    // pixels to compare with.
    const QImage before = kept.copy(), beforeSharp = keptSharp.copy();
    for (double x = -3; x <= 3; x += 0.01) canvas.Point(SheetX(x), SheetY(x * x - 4));
    canvas.Clear();
    canvas.Point(SheetX(2), SheetY(2));
    EXPECT_EQ(kept, before);
    EXPECT_EQ(keptSharp, beforeSharp);
    EXPECT_EQ(canvas.Image().pixelColor(GraphPixel(2, 2)), blue);
    EXPECT_NE(canvas.Image().pixelColor(GraphPixel(1, 1)), blue);
  }
}

TEST(SheetCanvas, BackgroundFillsWhatTheGridLeavesAndRemovesDrawings) {
  SheetCanvas canvas;
  canvas.SetPenColour(Red);
  // This line lies within the grid picture, so the comparison with the plain grid below also shows
  // that SetBackground removed it.
  canvas.Line(SheetX(-5), SheetY(1), SheetX(5), SheetY(1));
  canvas.SetBackground(Grey);
  const QImage& image = canvas.Image();
  const QImage grid = GridPicture(entry::Digits::Western);
  EXPECT_EQ(image.copy(grid.rect()), grid.convertToFormat(image.format()));
  EXPECT_EQ(image.pixelColor(460, 100), grey);
  EXPECT_EQ(image.pixelColor(100, 455), grey);

  // Clearing afterwards keeps the new background.
  canvas.Line(SheetX(-5), SheetY(1), SheetX(5), SheetY(1));
  canvas.Clear();
  EXPECT_EQ(canvas.Image().pixelColor(460, 100), grey);
  EXPECT_EQ(canvas.Image().copy(grid.rect()), grid.convertToFormat(image.format()));
}

// A lesson's drawing over the grid's numbers: a wide smooth line along the x axis's numbers, a
// parabola of thin dots, a dashed line along the y axis's numbers, dots and a circle on them.
void DrawOverTheNumbers(SheetCanvas& canvas) {
  canvas.SetPenColour(Red);
  canvas.SetPenWidth(3);
  // Graph y = -0.3 is about pixel row 232, among the numbers under the axis, so redrawing the grid
  // in other digits has to put new numbers beneath this line.
  canvas.Line(SheetX(-7), SheetY(-0.3), SheetX(7), SheetY(-0.3));
  canvas.SetPenWidth(1);
  canvas.SetPenColour(Blue);
  for (double x = -4; x <= 4; x += 0.001) canvas.Point(SheetX(x), SheetY(x * x / 2 - 3));
  canvas.SetLineStyle(LineStyle::Dash);
  canvas.Line(SheetX(0.3), SheetY(-7), SheetX(0.3), SheetY(7));
  canvas.SetPenWidth(5);
  canvas.SetPenColour({0, 128, 0});
  canvas.Circle(SheetX(2), SheetY(-0.3), 0.3);
  canvas.Point(SheetX(-3), SheetY(-0.2));
  // The pen is left thin, dashed and green, as nothing sets it back. Whatever a caller draws next
  // comes out in that pen, and a second call starts with the dash style already set, which does
  // not show on its wide first line.
  canvas.SetPenWidth(1);
  for (double y = -7; y <= 7; y += 0.01) canvas.Point(SheetX(-0.2), SheetY(y));
}

// The chosen digits outlast a test, so they go back to Western after each one, even when an ASSERT
// ends it early; other tests here compare with the Western grid.
class SheetCanvasDigits : public ::testing::Test {
 protected:
  void TearDown() override { Choose(entry::Digits::Western); }
  static void Choose(entry::Digits digits) { entry::ui::ShownDigits::Setting().Choose(digits); }
};

// Choosing other digits draws the sheet again on the grid in those digits: the same pixels as
// the same drawing on a sheet started in them; drawing on afterwards goes on in the same pen.
TEST_F(SheetCanvasDigits, TheGridsNumbersChangeUnderWhatIsDrawn) {
  const std::pair<const char*, std::function<void(SheetCanvas&)>> sheets[] = {
      {"drawn on", DrawOverTheNumbers},
      {"blank", [](SheetCanvas&) {}},
      {"cleared after drawing",
       [](SheetCanvas& canvas) {
         DrawOverTheNumbers(canvas);
         canvas.Clear();
       }},
      {"drawn on twice with a clearing between", [](SheetCanvas& canvas) {
         DrawOverTheNumbers(canvas);
         canvas.SetBackground(Grey);
         DrawOverTheNumbers(canvas);
       }}};
  const auto drawOnAfterwards = [](SheetCanvas& canvas) {
    canvas.Line(SheetX(-6), SheetY(-1.2), SheetX(6), SheetY(-0.8));
    canvas.Point(SheetX(1), SheetY(-0.3));
  };
  for (const auto& [name, draw] : sheets) {
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE(std::string(name) + " at ratio " + std::to_string(ratio));
      Choose(entry::Digits::Western);
      SheetCanvas canvas(ratio), western(ratio);
      draw(canvas);
      draw(western);
      // The two canvases must be alike before the change, so that a later difference can come only
      // from the digits.
      ASSERT_EQ(canvas.Image(), western.Image());
      Choose(entry::Digits::ArabicIndic);
      // The choice is made before this call and before the next canvas is built, as both are
      // expected to take the digits in force at that moment.
      canvas.ShowChosenDigits();
      SheetCanvas arabicIndic(ratio);
      draw(arabicIndic);
      EXPECT_EQ(canvas.Image(), arabicIndic.Image());
      EXPECT_NE(canvas.Image(), western.Image()) << "the numbers are other digits";
      EXPECT_EQ(canvas.SharpImage(), arabicIndic.SharpImage());
      // A slanted line and a dot, drawn without any pen call. If drawing the sheet again left the
      // pen in another colour, width or style than the drawing ended with, the two pictures would
      // part here.
      drawOnAfterwards(canvas);
      drawOnAfterwards(arabicIndic);
      EXPECT_EQ(canvas.Image(), arabicIndic.Image());
      EXPECT_EQ(canvas.SharpImage(), arabicIndic.SharpImage());

      Choose(entry::Digits::Western);
      canvas.ShowChosenDigits();
      // The western canvas missed what was drawn while the other digits were chosen. It catches up
      // now, so that both canvases hold the same drawings in the same order.
      drawOnAfterwards(western);
      EXPECT_EQ(canvas.Image(), western.Image());
      EXPECT_EQ(canvas.SharpImage(), western.SharpImage());
    }
  }
}

// Beyond what is kept for drawing again, the grid's pixels that nothing covers change and the
// drawing stays as it is.
TEST_F(SheetCanvasDigits, ASheetDrawnOnBeyondWhatIsKeptChangesTheUncoveredGrid) {
  SheetCanvas canvas;
  canvas.SetPenColour(Red);
  canvas.Line(SheetX(-7), SheetY(-0.3), SheetX(7), SheetY(-0.3));
  // 1 << 17 is 131072, so the line and these circles make 131074 drawings. The circles lie far
  // outside and change no pixel, which leaves just the red line on the grid in the picture taken
  // next.
  for (int i = 0; i < (1 << 17) + 1; ++i) canvas.Circle(-1000, -1000, 1);  // off the sheet
  const QImage before = canvas.Image().copy();
  Choose(entry::Digits::ArabicIndic);
  canvas.ShowChosenDigits();
  const QImage westernGrid = GridPicture(entry::Digits::Western).convertToFormat(before.format());
  const QImage arabicIndicGrid =
      GridPicture(entry::Digits::ArabicIndic).convertToFormat(before.format());
  int changed = 0;
  for (int y = 0; y < westernGrid.height(); ++y) {
    for (int x = 0; x < westernGrid.width(); ++x) {
      const QRgb drawn = before.pixel(x, y), now = canvas.Image().pixel(x, y);
      // Pure red belongs to the line and must stay. A pixel that still equals the Western grid
      // must now equal the Arabic-Indic one, and a pixel that is neither is not checked.
      if (drawn == qRgb(255, 0, 0)) {
        ASSERT_EQ(now, drawn) << x << ", " << y;
      } else if (drawn == westernGrid.pixel(x, y)) {
        ASSERT_EQ(now, arabicIndicGrid.pixel(x, y)) << x << ", " << y;
        changed += now != drawn;
      }
    }
  }
  // Guards against two grid pictures that are alike, for which the checks above would pass with
  // nothing changed.
  EXPECT_GT(changed, 100);
}

TEST(SheetCanvas, WideSmallCircleIsAFilledDot) {
  SheetCanvas canvas;
  canvas.SetPenColour(Red);
  canvas.SetPenWidth(7);
  canvas.Circle(SheetX(1), SheetY(1), 0.1);
  const QImage& image = canvas.Image();
  const QPoint centre = GraphPixel(1, 1);
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      // Radius 0.1 is 0.8 pixel and half the pen adds 3.5, so the dot reaches about 4.3 pixels
      // from its centre. Offset (3, 1) gives 10 and must be solid; (3, 2) gives 13 and is skipped
      // as too near the rim. The checks further down look 6 pixels out, beyond the rim.
      if (dx * dx + dy * dy > 10) continue;
      SCOPED_TRACE("offset " + std::to_string(dx) + ", " + std::to_string(dy));
      EXPECT_EQ(image.pixelColor(centre + QPoint(dx, dy)), red);
    }
  }
  for (const QPoint away : {QPoint(6, 0), QPoint(-6, 0), QPoint(0, 6), QPoint(0, -6)}) {
    EXPECT_NE(image.pixelColor(centre + away), red);
  }
}

TEST(SheetCanvas, ThinCircleIsARingAroundItsCentre) {
  SheetCanvas canvas;
  canvas.SetPenColour(Red);
  canvas.Circle(SheetX(2), SheetY(2), 3.5);  // one graph unit: 28 pixels
  const QImage& image = canvas.Image();
  const QPoint centre = GraphPixel(2, 2);
  EXPECT_NE(image.pixelColor(centre), red);
  for (const QPoint edge : {QPoint(28, 0), QPoint(-28, 0), QPoint(0, 28), QPoint(0, -28)}) {
    SCOPED_TRACE(std::to_string(edge.x()) + ", " + std::to_string(edge.y()));
    int reddish = 0;
    for (int d = -1; d <= 1; ++d) {
      // The ring may fall between two pixels and be blended there, so three pixels across it are
      // tried at each of its four outermost places, and one clearly red pixel is enough.
      const QPoint p = centre + edge + (edge.x() ? QPoint(d, 0) : QPoint(0, d));
      reddish += image.pixelColor(p).red() > 200 && image.pixelColor(p).green() < 120;
    }
    EXPECT_GE(reddish, 1);
  }
}

TEST(SheetCanvas, PointIsADotOfThePenWidth) {
  SheetCanvas canvas;
  canvas.SetPenColour(Blue);
  canvas.Point(SheetX(3), SheetY(-2));
  const QPoint thin = GraphPixel(3, -2);
  EXPECT_EQ(canvas.Image().pixelColor(thin), blue);
  EXPECT_NE(canvas.Image().pixelColor(thin + QPoint(1, 0)), blue);
  EXPECT_NE(canvas.Image().pixelColor(thin + QPoint(0, 1)), blue);

  canvas.SetPenWidth(5);
  canvas.Point(SheetX(-3), SheetY(-2));
  const QPoint wide = GraphPixel(-3, -2);
  // Half of width 5 is 2.5 pixels, so the diagonal neighbours lie inside the dot and a pixel five
  // columns away lies outside.
  EXPECT_EQ(canvas.Image().pixelColor(wide + QPoint(1, 1)), blue);
  EXPECT_EQ(canvas.Image().pixelColor(wide - QPoint(1, 1)), blue);
  EXPECT_NE(canvas.Image().pixelColor(wide + QPoint(5, 0)), blue);
}

TEST(SheetCanvas, DrawingsOutsideTheAreaAreCutOffNeverFail) {
  constexpr double huge = 1e300, inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  SheetCanvas canvas;
  canvas.SetPenColour(Red);
  // Zero, a negative width and the largest int are tried too, because half the pen's width could
  // otherwise overflow or turn a drawing's bounds inside out.
  for (const int width : {1, 2, 7, 0, -3, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE("width " + std::to_string(width));
    canvas.SetPenWidth(width);
    canvas.SetLineStyle(LineStyle::Dot);
    canvas.Line(-huge, -huge, huge, -huge);
    canvas.Line(nan, 3, 4, 5);
    // Row 14 is the horizontal axis, in the middle of the sheet, yet the picture must stay blank:
    // the canvas draws no line with an infinite end. ClippedSheet differs, as it cuts such a line
    // at its square.
    canvas.Line(-inf, 14, inf, 14);
    canvas.Line(1e6, 1e6, 1e6 + 1, 1e6 + 1);
    canvas.Point(huge, -huge);
    canvas.Point(nan, 1);
    // The centre is the graph's origin, but with this radius the rim passes far outside the sheet,
    // so no pixel may change.
    canvas.Circle(28, 14, huge);
    canvas.Circle(28, 14, nan);
    canvas.Circle(-huge, huge, 0.1);
    canvas.Circle(1e9, 1e9, 1e9);
    canvas.Circle(28, 14, -inf);
  }
  // Nothing of that reached the sheet.
  EXPECT_EQ(canvas.Image(), FreshSheet());

  // A line from far away still shows where it crosses the sheet.
  canvas.SetPenWidth(1);
  // The loop left the pen dotted and at the largest width, so both are set back before a solid row
  // is expected. The ends at 1e300 are finite, so this line is cut instead of dropped, and all 465
  // pixels of row 84 must be red.
  canvas.SetLineStyle(LineStyle::Solid);
  canvas.Line(-huge, SheetY(5), huge, SheetY(5));
  const int row = GraphPixel(0, 5).y();
  EXPECT_EQ(CountInRow(canvas.Image(), row, 0, SheetWidthPixels - 1, red), SheetWidthPixels);
}

TEST(SheetCanvas, CircleFarLargerThanTheSheetShowsItsArc) {
  SheetCanvas canvas;
  canvas.SetPenColour(Red);
  // Centre 1000 cells to the right: near the origin the circle runs almost upright,
  // less than a pixel off within 60 pixels of it.
  canvas.Circle(SheetX(0) + 1000, SheetY(0), 1000);
  const QImage& image = canvas.Image();
  const int x = GraphPixel(0, 0).x();
  // The radius is 8000 pixels. At row 280, 56 rows from the axis, the arc has moved sideways by
  // 56² / 16000, about 0.2 pixel, so it is still in column 224. The checks two columns to either
  // side rule out a filled disc or a wide stroke.
  for (const int y : {170, 200, 224, 250, 280}) {
    SCOPED_TRACE("row " + std::to_string(y));
    EXPECT_EQ(image.pixelColor(x, y), red);
    EXPECT_NE(image.pixelColor(x + 2, y), red);
    EXPECT_NE(image.pixelColor(x - 2, y), red);
  }
}

TEST(SheetCanvas, ReportsEveryChangeOfTheImage) {
  SheetCanvas canvas;
  int changes = 0;
  canvas.SetOnChanged([&] { ++changes; });
  canvas.SetPenColour(Red);
  canvas.SetPenWidth(2);
  canvas.SetLineStyle(LineStyle::Dash);
  EXPECT_EQ(changes, 0);
  canvas.Line(1, 1, 20, 20);
  canvas.Point(5, 5);
  canvas.Circle(28, 14, 1);
  canvas.Clear();
  canvas.SetBackground(Grey);
  // Three drawings and two wipes make five reports. Clear and SetBackground report at once,
  // although the blank sheet is painted when it is next needed; the pen calls change no pixel and
  // report nothing.
  EXPECT_EQ(changes, 5);
}

// Every kind of drawing, for comparing canvases at different screen ratios.
void DrawEverything(SheetCanvas& canvas) {
  canvas.SetPenColour(Red);
  canvas.SetLineStyle(LineStyle::DashDot);
  canvas.Line(SheetX(-6), SheetY(-5), SheetX(6), SheetY(4));
  // At this width the dash-dot style no longer shows. The pen is thin again for the parabola, but
  // dots have no pattern to show.
  canvas.SetPenWidth(4);
  canvas.Line(SheetX(-6), SheetY(3), SheetX(6), SheetY(3), Blue);
  canvas.Point(SheetX(2), SheetY(-2));
  canvas.Circle(SheetX(-3), SheetY(2), 2);
  canvas.Circle(SheetX(0), SheetY(-9000), 9000);
  canvas.SetPenWidth(1);
  for (double x = -3; x <= 3; x += 0.01) canvas.Point(SheetX(x), SheetY(x * x - 4));
}

TEST(SheetCanvas, ForASharperScreenDrawsTwiceAndLeavesTheImageAsItWas) {
  SheetCanvas plain, sharp(2);
  EXPECT_TRUE(plain.SharpImage().isNull());
  ASSERT_EQ(sharp.SharpImage().size(), QSize(2 * SheetWidthPixels, 2 * SheetHeightPixels));
  EXPECT_EQ(sharp.SharpImage().devicePixelRatio(), 2);
  for (const auto& [name, draw] :
       std::initializer_list<std::pair<const char*, std::function<void(SheetCanvas&)>>>{
           {"fresh", [](SheetCanvas&) {}},
           {"drawn on", DrawEverything},
           {"cleared to grey", [](SheetCanvas& canvas) { canvas.SetBackground(Grey); }}}) {
    // The cases run one after another on the same two canvases, so the grey background also has to
    // wipe what the case before it drew.
    SCOPED_TRACE(name);
    draw(plain);
    draw(sharp);
    EXPECT_EQ(sharp.Image(), plain.Image());
    // The sharp copy, brought down to the sheet's size, is close to the image.
    const QImage down = sharp.SharpImage().scaled(plain.Image().size(), Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation);
    // A pixel is far off when its three channel differences add up to more than 200 of at most
    // 765. Edges drawn at twice the size and scaled down blend differently, so some such pixels
    // are allowed, but fewer than 2125, a hundredth of the sheet's 212505.
    int far = 0;
    for (int y = 0; y < down.height(); ++y) {
      for (int x = 0; x < down.width(); ++x) {
        const QColor a = down.pixelColor(x, y), b = plain.Image().pixelColor(x, y);
        far += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) >
               200;
      }
    }
    EXPECT_LT(far, SheetWidthPixels * SheetHeightPixels / 100);
  }
}

TEST(SheetCanvas, ForASharperScreenAThinDotIsABlockOfDevicePixels) {
  SheetCanvas canvas(2);
  canvas.SetPenColour(Red);
  canvas.Point(SheetX(3), SheetY(1));
  const QPoint pixel = GraphPixel(3, 1);
  const QImage& sharp = canvas.SharpImage();
  for (int dy = -1; dy <= 2; ++dy) {
    for (int dx = -1; dx <= 2; ++dx) {
      SCOPED_TRACE("device offset " + std::to_string(dx) + ", " + std::to_string(dy));
      // The offsets cover the dot's block and a border of one device pixel around it: of 16
      // positions, 4 must be red and 12 must not. Graph (3, 1) is pixel (308, 196), so the block
      // starts at device pixel (616, 392).
      const bool inside = dx >= 0 && dx < 2 && dy >= 0 && dy < 2;
      EXPECT_EQ(sharp.pixelColor(2 * pixel.x() + dx, 2 * pixel.y() + dy) == red, inside);
    }
  }
}

}  // namespace
}  // namespace zanbar::graph::ui
