// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the introductory picture once, while the program is built, and writes it as C++
// source: the runs of equal pixels, row after row. The intro then shows it without loading the
// title's fonts.
//   make_intro_picture OUTPUT.cpp
#include "entry/ui/application_setup.h"
#include "entry/ui/picture_runs.h"
#include "shell/ui/intro_drawing.h"

int main(int argc, char** argv) {
  const zanbar::entry::ui::RunsSource source{"shell/tools/make_intro_picture",
                                             "shell/ui/intro_picture.h", "zanbar::shell::ui",
                                             "IntroPictureRuns"};
  return zanbar::entry::ui::RunPictureTool(argc, argv, source, [] {
    zanbar::entry::ui::RegisterFontSubstitutes();
    return zanbar::shell::ui::DrawIntroPicture();
  });
}
