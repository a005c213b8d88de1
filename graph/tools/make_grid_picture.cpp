// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the grid picture once, while the program is built, and writes it as C++ source: the
// runs of equal pixels, row after row. The program then draws a graph without its fonts.
//   make_grid_picture OUTPUT.cpp
#include <QGuiApplication>
#include <cstdio>

#include "entry/ui/application_setup.h"
#include "entry/ui/picture_runs.h"
#include "graph/ui/grid_drawing.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_grid_picture OUTPUT.cpp\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgumentCount = 1;
  QGuiApplication application(qtArgumentCount, argv);
  zanbar::entry::ui::RegisterFontSubstitutes();
  const zanbar::entry::ui::RunsSource source{"graph/tools/make_grid_picture",
                                             "graph/ui/grid_picture_runs.h", "zanbar::graph::ui",
                                             "GridPictureRuns"};
  const auto runs = zanbar::entry::ui::PictureRuns(zanbar::graph::ui::DrawGridPicture(1));
  if (zanbar::entry::ui::WritePictureRunsSource(argv[1], runs, source)) return 0;
  std::fprintf(stderr, "make_grid_picture: cannot write %s\n", argv[1]);
  return 1;
}
