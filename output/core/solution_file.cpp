// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/core/solution_file.h"

#include "output/core/windows_1256.h"

namespace zanbar::output {

// Prepares a save: the text as bytes with its closing line end, and the path with an extension
// where its last part has none.
std::string SolutionFileBytes(std::string_view text) { return Windows1256(text) + "\r\n"; }

std::string WithDefaultExtension(std::string_view path, std::string_view extension) {
  const size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Leading dots mark a hidden file; they do not start an extension.
  const size_t stemStart = name.find_first_not_of('.');
  if (stemStart == std::string_view::npos) return std::string(path);
  const size_t dot = name.rfind('.');
  // For ".profile" the last dot is at 0, before the stem at 1, so it doesn't count.
  if (dot != std::string_view::npos && dot > stemStart && dot + 1 < name.size()) {
    return std::string(path);
  }
  std::string result(path);
  // back() needs a non-empty path; empty names have already returned.
  if (result.back() != '.') result += '.';
  return result + std::string(extension);
}

}  // namespace zanbar::output
