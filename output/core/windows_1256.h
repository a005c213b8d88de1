// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zanbar::output {

// Converts UTF-8 text to the single-byte Arabic code page windows-1256. A character that
// has no byte there, or a malformed UTF-8 sequence, becomes '?', so the rest of the text
// is never lost. Throws std::runtime_error when the converter is not available.
std::string Windows1256(std::string_view utf8);

}  // namespace zanbar::output
