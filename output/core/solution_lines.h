// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zanbar::output {

// The solution window's text is its lines joined by CR LF, with no line end after the last.
std::string JoinLines(const std::vector<std::string>& lines);
std::vector<std::string> SplitLines(std::string_view text);
// The same lines ended by LF, as a terminal, a text widget and a document want them.
std::string LineFeedText(std::string_view text);

}  // namespace zanbar::output
