// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "sections/common/core/section.h"

namespace zanbar::sections::system {

// Its word on the command line.
inline constexpr std::string_view kCommand = "system";

// The two-equation section's row in the section table.
Section SystemSection();

}  // namespace zanbar::sections::system
