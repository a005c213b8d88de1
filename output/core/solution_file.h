// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zanbar::output {

// The bytes of a saved solution: the text in windows-1256, no byte-order mark, then one
// CR LF.
std::string SolutionFileBytes(std::string_view text);

// Adds "." + extension when the file name (the part after the last '/') has none.
// A name has an extension when a dot that is not at its start is followed by something:
// "dir.v2/name" and ".profile" get one, "name.txt" and ".profile.txt" do not. A name ending
// in a dot ("name.") gets the extension after that dot. An empty name or one of dots only
// ("dir/", "..") is left alone: it names no file.
std::string WithDefaultExtension(std::string_view path, std::string_view extension);

}  // namespace zanbar::output
