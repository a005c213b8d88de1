// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "sections/common/core/section.h"

namespace zanbar::sections::pair {

// Its word on the command line.
inline constexpr std::string_view kCommand = "pair";

// The ordered-pair section's row in the section table.
Section PairSection();

}  // namespace zanbar::sections::pair
