// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the introductory picture once, while the program is built, and writes it as C++
// source: the runs of equal pixels, row after row. The intro then shows it without loading the
// title's fonts.
//   make_intro_picture OUTPUT.cpp
#include <QGuiApplication>
#include <cstdio>

#include "entry/ui/application_setup.h"
#include "entry/ui/picture_runs.h"
#include "shell/ui/intro_drawing.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_intro_picture OUTPUT.cpp\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgumentCount = 1;
  QGuiApplication application(qtArgumentCount, argv);
  zanbar::entry::ui::RegisterFontSubstitutes();
  const zanbar::entry::ui::RunsSource source{"shell/tools/make_intro_picture",
                                             "shell/ui/intro_picture.h", "zanbar::shell::ui",
                                             "IntroPictureRuns"};
  const auto runs = zanbar::entry::ui::PictureRuns(zanbar::shell::ui::DrawIntroPicture());
  if (zanbar::entry::ui::WritePictureRunsSource(argv[1], runs, source)) return 0;
  std::fprintf(stderr, "make_intro_picture: cannot write %s\n", argv[1]);
  return 1;
}
