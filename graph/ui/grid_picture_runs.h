// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace zanbar::graph::ui {

// The grid picture as drawn while building (graph/tools/make_grid_picture): runs of equal
// pixels, row after row from the top left, each its length and then its colour.
// Its numbers in Western digits, then in Arabic-Indic ones.
extern const std::uint32_t GridPictureRuns[];
extern const std::size_t GridPictureRunsSize;
extern const std::uint32_t GridPictureRunsArabicIndic[];
extern const std::size_t GridPictureRunsArabicIndicSize;

}  // namespace zanbar::graph::ui
