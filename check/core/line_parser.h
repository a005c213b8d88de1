// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "check/core/parsed_line.h"

// Reading one line of a pupil's working, in the notation the program writes.
namespace zanbar::check {

// The longest line read, in bytes of UTF-8: some 500 Arabic letters, or 1000 digits and signs,
// far beyond any line of a pupil's working. A longer line is refused unread.
inline constexpr size_t kLongestLine = 1000;

// rootsNamed: an earlier line of the working named the roots "س1" and "س2", so "س2=3" gives
// the second root rather than saying x² = 3.
ParsedLine ParseLine(std::string_view line, bool rootsNamed = false);

}  // namespace zanbar::check
