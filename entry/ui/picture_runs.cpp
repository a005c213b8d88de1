// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/picture_runs.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>

namespace zanbar::entry::ui {

// Turns pictures into runs of equal pixels, writes the runs as C++ arrays, and paints such arrays
// back into an image. Runs are flat pairs of length and colour that carry on across row ends, so
// the picture's width is not stored and the painter must be given the same one. A build tool goes
// from drawing to runs to source; the program needs only the painting.
std::vector<std::uint32_t> PictureRuns(const QImage& picture) {
  std::vector<std::uint32_t> runs;
  QRgb colour = picture.pixel(0, 0);
  std::uint32_t length = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (pixel != colour) {
        runs.insert(runs.end(), {length, colour});
        colour = pixel;
        length = 0;
      }
      ++length;
    }
  }
  // The last run has no colour change after it to close it, so it is added here. Rows A A B and B
  // B A give 2 A, 3 B, 1 A.
  runs.insert(runs.end(), {length, colour});
  return runs;
}

namespace {

using NamedRuns = std::vector<std::pair<std::string, std::vector<std::uint32_t>>>;

bool WriteRunsSource(const char* path, const NamedRuns& pictures, const RunsSource& source) {
  std::ofstream file(path);
  file << "// Written by " << source.writer << " while building.\n"
       << "#include \"" << source.header << "\"\n\n"
       << "namespace " << source.nameSpace << " {\n";
  for (const auto& [name, runs] : pictures) {
    file << "\nconst std::uint32_t " << name << "[] = {";
    for (std::size_t i = 0; i < runs.size(); ++i)
      file << (i % 8 == 0 ? "\n    " : " ") << runs[i] << "u,";
    file << "\n};\nconst std::size_t " << name << "Size = " << runs.size() << ";\n";
  }
  file << "\n}  // namespace " << source.nameSpace << "\n";
  // Closing writes out what is still buffered, so the check comes after it; a file that never
  // opened fails here too.
  file.close();
  return !file.fail();
}

}  // namespace

bool WritePictureRunsSource(const char* path, const std::vector<std::uint32_t>& runs,
                            const RunsSource& source) {
  return WriteRunsSource(path, {{source.name, runs}}, source);
}

int RunPictureTool(int argc, char** argv, const RunsSource& source,
                   const std::function<QImage()>& draw) {
  return RunPictureTool(argc, argv, source, {{source.name, draw}});
}

int RunPictureTool(int argc, char** argv, const RunsSource& source,
                   const std::vector<NamedPicture>& pictures) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", source.writer.c_str());
    return 2;
  }
  // Qt chooses its platform when the application is made, so this must be set before.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt is shown the program's name alone, not the output path. It keeps a reference to this count,
  // which must therefore outlive the application.
  int qtArgumentCount = 1;
  QGuiApplication application(qtArgumentCount, argv);
  NamedRuns runs;
  for (const auto& picture : pictures) runs.emplace_back(picture.name, PictureRuns(picture.draw()));
  if (WriteRunsSource(argv[1], runs, source)) return 0;
  std::fprintf(stderr, "%s: cannot write %s\n", source.writer.c_str(), argv[1]);
  return 1;
}

void PaintPictureRuns(QImage& image, std::span<const std::uint32_t> runs, int width) {
  Q_ASSERT(image.depth() == 32 && image.width() >= width);
  // The pixels taken once: a picture is tens of thousands of runs.
  auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
  // Rows are stepped by the image's own stride, since the image may be wider than the picture.
  const qsizetype perRow = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const int height = image.height();
  int x = 0, y = 0;
  // A length without a colour after it is ignored, and runs reaching below the image are cut off.
  for (std::size_t i = 0; i + 1 < runs.size() && y < height; i += 2) {
    // A run may go on past the end of a row into the next ones.
    for (std::uint32_t left = runs[i]; left > 0 && y < height;) {
      // At most the rest of the row is filled at once: with width 10 and x at 7, a run of 5 fills
      // 3 pixels, then 2 on the next row.
      const int length = static_cast<int>(std::min(left, static_cast<std::uint32_t>(width - x)));
      std::fill_n(pixels + y * perRow + x, length, runs[i + 1]);
      left -= static_cast<std::uint32_t>(length);
      x += length;
      if (x == width) {
        x = 0;
        ++y;
      }
    }
  }
}

}  // namespace zanbar::entry::ui
