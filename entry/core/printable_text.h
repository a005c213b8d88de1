// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zanbar::entry {

// Text that came from a file or an argument, as a terminal may be given it: control and
// escape bytes (C0, DEL and the C1 characters) written as \xNN, so a list cannot clear the
// screen or set its title; each byte that is not part of valid UTF-8 replaced by U+FFFD.
// PrintableText escapes line ends too, for a piece quoted inside a message; PrintableLines
// keeps line ends and tabs, for whole messages and outputs.
std::string PrintableText(std::string_view text);
std::string PrintableLines(std::string_view text);

}  // namespace zanbar::entry
