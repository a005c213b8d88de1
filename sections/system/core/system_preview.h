// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zanbar::sections::system {

// One equation a·x + b·y = c as it takes shape, from the raw texts of its three boxes.
// No special forms: every coefficient shows as typed, b always in brackets.
std::string Preview(std::string_view a, std::string_view b, std::string_view c);

}  // namespace zanbar::sections::system
