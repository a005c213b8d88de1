// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zanbar::sections::pair {

// The ordered pair as it takes shape, from the raw texts of the two boxes: a line feed, then
// the pair in brackets with the Arabic comma between the values.
std::string Preview(std::string_view x, std::string_view y);

}  // namespace zanbar::sections::pair
