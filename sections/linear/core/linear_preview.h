// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zanbar::sections::linear {

// The equation a·x + b = c as it takes shape, from the raw texts of the three boxes.
// A coefficient of exactly "1" drops before س; then a b of exactly "0" drops its term.
std::string Preview(std::string_view a, std::string_view b, std::string_view c);

}  // namespace zanbar::sections::linear
