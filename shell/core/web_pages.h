// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace zanbar::shell {

// The maker's name on the exercise window's button; where it leads is a setting.
inline constexpr std::string_view kMakerName = "مورفان";

// The help page beside the program.
inline constexpr std::string_view kHelpPageFile = "index.htm";

// The maker's contact lines in the about window, in the order of its labels Label1 to Label3.
inline constexpr std::array<std::string_view, 3> kMakerContactLines = {
    "info@morvan.example.org",
    "للتواصل مع مورفان:",                // to reach the maker:
    "نسعد بملاحظات المعلمين والتلاميذ",  // remarks of teachers and pupils are welcome
};

}  // namespace zanbar::shell
