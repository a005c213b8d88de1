// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "sections/common/core/section.h"

namespace zanbar::sections::linear2 {

// Its word on the command line.
inline constexpr std::string_view kCommand = "linear2";

// The two-unknown section's row in the section table.
Section Linear2Section();

}  // namespace zanbar::sections::linear2
