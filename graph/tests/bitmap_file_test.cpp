// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/bitmap_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>
#include <string>

#include "graph/core/sheet_geometry.h"
#include "graph/ui/sheet_canvas.h"

namespace zanbar::graph::ui {
namespace {

// Checks the bitmap writer against Qt's own BMP output, byte for byte. Each image is written into
// memory twice, once by each writer, and the two byte arrays are compared. The images come from a
// canvas that a function has drawn on, or from a computed colour pattern in sizes picked for their
// row lengths.
QByteArray QtBitmap(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "BMP"));
  return bytes;
}

QByteArray OurBitmap(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(WriteBitmapFile(buffer, image));
  return bytes;
}

// The picture is returned by value, so it outlives the canvas, which ends with this call.
QImage Sheet(const std::function<void(SheetCanvas&)>& draw) {
  SheetCanvas canvas;
  draw(canvas);
  return canvas.Image();
}

// Every pixel a different colour, so that a swapped channel, row or column shows.
QImage Gradient(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    // Odd factors keep red different across 256 columns and green across 256 rows; pixel (2, 1) is
    // (74, 53, 3).
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, x + y));
  }
  return image;
}

TEST(WriteBitmapFile, WritesTheBytesQtWrites) {
  // The two resolutions differ, so that writing them in the wrong order shows.
  QImage withResolution = Gradient(5, 3);
  withResolution.setDotsPerMeterX(1234);
  withResolution.setDotsPerMeterY(5678);
  const struct {
    const char* name;
    QImage image;
  } cases[] = {
      {"blank sheet", Sheet([](SheetCanvas&) {})},
      {"sheet with a wide line and a parabola's dots", Sheet([](SheetCanvas& sheet) {
         sheet.SetPenColour({255, 0, 0});
         sheet.SetPenWidth(3);
         sheet.Line(SheetX(-5), SheetY(-3), SheetX(6), SheetY(4));
         sheet.SetPenWidth(1);
         for (double x = -4; x <= 4; x += 0.01) sheet.Point(SheetX(x), SheetY(x * x - 5));
       })},
      {"rows needing no padding", Gradient(4, 2)},
      {"rows padded by one to three bytes", Gradient(1, 3)},
      {"rows of whole blocks of four pixels and one to three more", Gradient(9, 2)},
      {"two more", Gradient(6, 2)},
      {"three more", Gradient(11, 2)},
      {"its own resolution", withResolution},
      {"with an alpha channel", Gradient(3, 2).convertToFormat(QImage::Format_ARGB32)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OurBitmap(c.image), QtBitmap(c.image));
  }
}

}  // namespace
}  // namespace zanbar::graph::ui
