// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/core/palette.h"

#include <array>

namespace zanbar::graph {

// Looks up a colour in a compile-time table whose order is the mapping itself, so moving a row
// changes what an index means: 9 gives {0, 0, 255}.
Rgb PaletteColour(int index) {
  static constexpr std::array<Rgb, PaletteSize> colours = {{
      {0, 0, 0},
      {0, 0, 128},
      {0, 128, 0},
      {0, 128, 128},
      {128, 0, 0},
      {128, 0, 128},
      {128, 128, 0},
      {192, 192, 192},
      {128, 128, 128},
      {0, 0, 255},
      {0, 255, 0},
      {0, 255, 255},
      {255, 0, 0},
      {255, 0, 255},
      {255, 255, 0},
      {255, 255, 255},
  }};
  // Checked before the cast below, which would turn -1 into a huge size_t.
  if (index < 0 || index >= PaletteSize) return colours[0];
  return colours[static_cast<size_t>(index)];
}

}  // namespace zanbar::graph
