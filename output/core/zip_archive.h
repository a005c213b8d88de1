// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zanbar::output {

// A member of an archive: its path inside it, its bytes, and whether it is kept as it is
// (stored) or compressed.
struct ZipMember {
  std::string_view name;
  std::string_view bytes;
  bool stored = false;
};

// A zip archive made in memory, as OpenDocument packages are: the members in the order given,
// each stored or deflated, every one dated 1980-01-01, so that the same members make the same
// bytes, and no extra field anywhere (an OpenDocument reader finds the type of a package that
// begins with a stored "mimetype" at a fixed place). Without the 64-bit extension, which no
// document of this program needs: nothing, with the reason in Arabic in error, for an archive
// of more than 65,535 members or of 4 GB or more.
std::optional<std::string> ZipArchive(const std::vector<ZipMember>& members, std::string& error);

}  // namespace zanbar::output
