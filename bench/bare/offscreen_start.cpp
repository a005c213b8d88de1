// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a command that draws: a program that starts Qt on the offscreen platform,
// writes a blank picture of the sheet's size to a file as a 24-bit BMP, and ends with Qt
// still up, as `zanbar graph ... -o FILE` ends. Built three ways: writing the file plainly;
// saving it as any careful Qt program saves a file (SAVES_SAFELY: QSaveFile, so through a
// temporary that is flushed to the disk and then renamed over the target, as the tutor saves
// a pupil's picture); and, plain again, linked to Qt Widgets as well (LINKS_WIDGETS), to tell
// that library's loading from the rest.
// Usage: bare_offscreen_start FILE
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdint>
#include <cstdlib>

#include "graph/core/sheet_geometry.h"

#ifdef LINKS_WIDGETS
#include <QApplication>
#include <QStyle>
#endif

namespace {

void Append(QByteArray& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>(value >> (8 * i)));
}

// The file the simplest way: the two headers, then the rows bottom up, three bytes a pixel.
bool WriteBitmap(const QImage& image, const char* path) {
  const int width = image.width(), height = image.height();
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * height);
  QByteArray header("BM");
  Append(header, 54 + pixelBytes, 4);
  Append(header, 0, 4);
  Append(header, 54, 4);
  Append(header, 40, 4);
  Append(header, width, 4);
  Append(header, height, 4);
  Append(header, 1, 2);
  Append(header, 24, 2);
  Append(header, 0, 4);
  Append(header, pixelBytes, 4);
  for (int i = 0; i < 4; ++i) Append(header, 0, 4);
#ifdef SAVES_SAFELY
  QSaveFile file(QString::fromLocal8Bit(path));
#else
  QFile file(QString::fromLocal8Bit(path));
#endif
  if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size()) return false;
  QByteArray row(rowBytes, '\0');
  for (int y = height - 1; y >= 0; --y) {
    const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    char* out = row.data();
    for (int x = 0; x < width; ++x) {
      *out++ = static_cast<char>(qBlue(pixel[x]));
      *out++ = static_cast<char>(qGreen(pixel[x]));
      *out++ = static_cast<char>(qRed(pixel[x]));
    }
    if (file.write(row) != row.size()) return false;
  }
#ifdef SAVES_SAFELY
  return file.commit();
#else
  return file.flush();
#endif
}

}  // namespace

int main(int argc, char** argv) {
#ifdef LINKS_WIDGETS
  // Never true: the call only keeps the Widgets library among those loaded.
  if (argc < 0) return !QApplication::style();
#endif
  if (argc != 2) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgumentCount = 1;
  QGuiApplication application(qtArgumentCount, argv);
  QImage sheet(zanbar::graph::SheetWidthPixels, zanbar::graph::SheetHeightPixels,
               QImage::Format_RGB32);
  sheet.fill(Qt::white);
  const bool written = WriteBitmap(sheet, argv[1]);
  std::_Exit(written ? 0 : 1);
}
