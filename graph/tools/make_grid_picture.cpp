// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the grid picture once for each kind of digits, while the program is built, and writes it as
// C++ source: the runs of equal pixels, row after row. The program then draws a graph without its
// fonts.
//   make_grid_picture OUTPUT.cpp
#include "entry/ui/application_setup.h"
#include "entry/ui/picture_runs.h"
#include "graph/ui/grid_drawing.h"

int main(int argc, char** argv) {
  using zanbar::entry::Digits;
  const zanbar::entry::ui::RunsSource source{
      "graph/tools/make_grid_picture", "graph/ui/grid_picture_runs.h", "zanbar::graph::ui", ""};
  const auto drawn = [](Digits digits) {
    return [digits] {
      zanbar::entry::ui::RegisterFontSubstitutes();
      return zanbar::graph::ui::DrawGridPicture(1, digits);
    };
  };
  return zanbar::entry::ui::RunPictureTool(
      argc, argv, source,
      {{"GridPictureRuns", drawn(Digits::Western)},
       {"GridPictureRunsArabicIndic", drawn(Digits::ArabicIndic)}});
}
