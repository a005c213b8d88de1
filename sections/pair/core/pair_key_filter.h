// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zanbar::sections::pair {

// Whether a key typed into a value box reaches it: printable ASCII other than the digits,
// "-" and "." is dropped; the space, control keys and everything beyond ASCII pass.
// Single keys only: neither the place of "-" nor the count of points is checked.
bool PassesValueFilter(char32_t key);

}  // namespace zanbar::sections::pair
