// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace zanbar::output::testing {

// A worked solution with the multiplication and division signs and the Arabic comma, lines
// separated by CR LF. solution_windows_1256.txt holds its saved bytes, made with the iconv
// command-line tool.
inline constexpr std::string_view SampleSolution =
    "المعادلة: 2س + 3 = 11\r\n"
    "2س = 11 - 3 = 8\r\n"
    "س = 8 ÷ 2 = 4 ، إذن الحل هو 4\r\n"
    "التحقق: 2 × 4 + 3 = 11";

inline std::string FixturePath(std::string_view name) {
  return std::string(ZANBAR_OUTPUT_FIXTURES) + "/" + std::string(name);
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace zanbar::output::testing
