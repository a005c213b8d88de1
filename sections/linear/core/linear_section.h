// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "sections/common/core/section.h"

namespace zanbar::sections::linear {

// Its word on the command line.
inline constexpr std::string_view kCommand = "linear";

// The one-unknown section's row in the section table.
Section LinearSection();

}  // namespace zanbar::sections::linear
