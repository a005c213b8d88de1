// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "entry/core/form_design.h"

namespace zanbar::sections::pair {

// The controls the handlers reach, by their names in the design.
inline constexpr std::string_view kCoordinateX = "Text1";
inline constexpr std::string_view kCoordinateY = "Text2";
inline constexpr std::string_view kPreviewBox = "Text6";
inline constexpr std::string_view kPlotButton = "Command1";
inline constexpr std::string_view kClearButton = "Command3";

// The ordered-pair entry window `frmshbka` as designed.
const entry::FormDesign& EntryDesign();

}  // namespace zanbar::sections::pair
