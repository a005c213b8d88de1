// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the grid picture once, while the program is built, and writes it as C++ source: the
// runs of equal pixels, row after row. The program then draws a graph without its fonts.
//   make_grid_picture OUTPUT.cpp
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <vector>

#include "entry/ui/application_setup.h"
#include "graph/ui/grid_drawing.h"

namespace {

// Each run is its length, then its colour.
std::vector<QRgb> Runs(const QImage& picture) {
  std::vector<QRgb> runs;
  QRgb colour = picture.pixel(0, 0);
  QRgb length = 0;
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
  runs.insert(runs.end(), {length, colour});
  return runs;
}

bool WriteSource(const char* path, const std::vector<QRgb>& runs) {
  std::ofstream source(path);
  source << "// Written by graph/tools/make_grid_picture while building.\n"
            "#include \"graph/ui/grid_picture_runs.h\"\n\n"
            "namespace zanbar::graph::ui {\n\n"
            "const std::uint32_t GridPictureRuns[] = {";
  for (std::size_t i = 0; i < runs.size(); ++i)
    source << (i % 8 == 0 ? "\n    " : " ") << runs[i] << "u,";
  source << "\n};\nconst std::size_t GridPictureRunsSize = " << runs.size()
         << ";\n\n}  // namespace zanbar::graph::ui\n";
  source.close();
  return !source.fail();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_grid_picture OUTPUT.cpp\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgumentCount = 1;
  QGuiApplication application(qtArgumentCount, argv);
  zanbar::entry::ui::RegisterFontSubstitutes();
  if (WriteSource(argv[1], Runs(zanbar::graph::ui::DrawGridPicture(1)))) return 0;
  std::fprintf(stderr, "make_grid_picture: cannot write %s\n", argv[1]);
  return 1;
}
