// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "sections/common/core/section.h"

namespace zanbar::sections::quadratic {

// Its word on the command line.
inline constexpr std::string_view kCommand = "quadratic";

// The quadratic section's row in the section table.
Section QuadraticSection();

}  // namespace zanbar::sections::quadratic
