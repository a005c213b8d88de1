// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/bitmap_file.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace zanbar::graph::ui {
namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

void Append16(QByteArray& bytes, std::uint16_t value) {
  bytes.append(static_cast<char>(value & 0xff));
  bytes.append(static_cast<char>(value >> 8));
}

void Append32(QByteArray& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.append(static_cast<char>(value >> shift));
}

// A row of pixels as three bytes each, blue first. Where the machine stores a word's low byte
// first, four pixels at a time are three words: a sheet is over 200 000 pixels.
void PackRow(const QRgb* pixel, int width, char* out) {
  int x = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; x + 4 <= width; x += 4, out += 12) {
      const std::uint32_t words[3] = {(pixel[x] & 0xffffff) | pixel[x + 1] << 24,
                                      (pixel[x + 1] >> 8 & 0xffff) | pixel[x + 2] << 16,
                                      (pixel[x + 2] >> 16 & 0xff) | pixel[x + 3] << 8};
      std::memcpy(out, words, sizeof words);
    }
  }
  for (; x < width; ++x) {
    *out++ = static_cast<char>(qBlue(pixel[x]));
    *out++ = static_cast<char>(qGreen(pixel[x]));
    *out++ = static_cast<char>(qRed(pixel[x]));
  }
}

}  // namespace

bool WriteBitmapFile(QIODevice& device, const QImage& picture) {
  const QImage image = picture.format() == QImage::Format_RGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
  const int width = image.width(), height = image.height();
  // Rows of three bytes a pixel, each padded to a multiple of four bytes.
  const int rowBytes = (width * 24 + 31) / 32 * 4;
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes) * height;
  const std::uint32_t offset = FileHeaderSize + InfoHeaderSize;
  QByteArray bytes;
  bytes.append("BM", 2);
  Append32(bytes, offset + pixelBytes);
  Append32(bytes, 0);  // reserved
  Append32(bytes, offset);
  Append32(bytes, InfoHeaderSize);
  Append32(bytes, width);
  Append32(bytes, height);
  Append16(bytes, 1);   // planes
  Append16(bytes, 24);  // bits a pixel
  Append32(bytes, 0);   // no compression
  Append32(bytes, pixelBytes);
  // Qt's default when the picture has no resolution: 72 dots an inch.
  Append32(bytes, image.dotsPerMeterX() ? image.dotsPerMeterX() : 2834);
  Append32(bytes, image.dotsPerMeterY() ? image.dotsPerMeterY() : 2834);
  Append32(bytes, 0);  // colours used
  Append32(bytes, 0);  // important colours
  if (device.write(bytes) != bytes.size()) return false;
  // Row by row, so that the file's bytes never stand whole in memory.
  QByteArray row(rowBytes, '\0');
  for (int y = height - 1; y >= 0; --y) {
    PackRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), width, row.data());
    if (device.write(row) != row.size()) return false;
  }
  return true;
}

}  // namespace zanbar::graph::ui
