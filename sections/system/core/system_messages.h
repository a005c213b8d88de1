// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zanbar::sections::system {

// The first equation is 0·x + 0·y.
inline constexpr std::string_view kFirstCannotBeFormed = "لا يمكن تكوين المعادلة الاولى";
inline constexpr std::string_view kSecondCannotBeFormed = "لا يمكن تكوين المعادلة الثانية";

}  // namespace zanbar::sections::system
