// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "entry/core/form_design.h"

namespace zanbar::sections::linear {

// The controls the handlers reach, by their names in the design.
inline constexpr std::string_view kCoefficientA = "Text1";
inline constexpr std::string_view kCoefficientB = "Text2";
inline constexpr std::string_view kCoefficientC = "Text3";
inline constexpr std::string_view kPreviewBox = "Text6";
inline constexpr std::string_view kSolveButton = "Command1";
inline constexpr std::string_view kClearButton = "Command3";
inline constexpr std::string_view kCheckButton = "Command5";
inline constexpr std::string_view kHeadingLabel = "SkinLabel5";

// The one-unknown entry window `frmone` as designed.
const entry::FormDesign& EntryDesign();

}  // namespace zanbar::sections::linear
