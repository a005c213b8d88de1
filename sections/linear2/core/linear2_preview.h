// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zanbar::sections::linear2 {

// The equation a·x + b·y = c as it takes shape, from the raw texts of the three boxes.
// An a of exactly "0" drops the x term, else a b of exactly "0" drops the y term.
std::string Preview(std::string_view a, std::string_view b, std::string_view c);

}  // namespace zanbar::sections::linear2
