// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "entry/core/form_design.h"

namespace zanbar::sections::system {

// The controls the handlers reach, by their names in the design.
inline constexpr std::string_view kCoefficientA1 = "Text1";
inline constexpr std::string_view kCoefficientB1 = "Text2";
inline constexpr std::string_view kCoefficientC1 = "Text3";
inline constexpr std::string_view kCoefficientA2 = "Text4";
inline constexpr std::string_view kCoefficientB2 = "Text5";
inline constexpr std::string_view kCoefficientC2 = "Text6";
// a1, b1, c1, a2, b2, c2 in that order.
inline constexpr std::array kCoefficientBoxes = {kCoefficientA1, kCoefficientB1, kCoefficientC1,
                                                 kCoefficientA2, kCoefficientB2, kCoefficientC2};
inline constexpr std::string_view kFirstPreviewBox = "Text7";
inline constexpr std::string_view kSecondPreviewBox = "Text8";
inline constexpr std::string_view kSolutionSetBox = "Text9";
inline constexpr std::string_view kGraphButton = "Command1";
inline constexpr std::string_view kSolveButton = "Command2";
inline constexpr std::string_view kProjectionsButton = "Command3";
inline constexpr std::string_view kClearButton = "Command4";
inline constexpr std::string_view kSolutionSetHeading = "SkinLabel7";

// The two-equation entry window `frmtwo` as designed.
const entry::FormDesign& EntryDesign();

}  // namespace zanbar::sections::system
