// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "entry/core/form_design.h"

namespace zanbar::sections::linear2 {

// The controls the handlers reach, by their names in the design.
inline constexpr std::string_view kCoefficientA = "Text1";
inline constexpr std::string_view kCoefficientB = "Text2";
inline constexpr std::string_view kCoefficientC = "Text3";
inline constexpr std::string_view kAssumedXBox = "Text4";
inline constexpr std::string_view kPreviewBox = "Text6";
inline constexpr std::string_view kGraphButton = "Command1";
inline constexpr std::string_view kSolveButton = "Command2";
inline constexpr std::string_view kProjectionsButton = "Command3";
inline constexpr std::string_view kClearButton = "Command4";
// Empty notes beside the assumed-x box and the algebraic-solution button.
inline constexpr std::string_view kAssumedXNote = "Label7";
inline constexpr std::string_view kSolveNote = "Label10";

// The two-unknown entry window `frmone2` as designed.
const entry::FormDesign& EntryDesign();

}  // namespace zanbar::sections::linear2
