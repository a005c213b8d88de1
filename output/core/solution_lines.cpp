// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/core/solution_lines.h"

namespace zanbar::output {

// Turns lines into CR LF text and back; an empty list joins to empty text, which splits into one
// empty line.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2)
    lines.emplace_back(text.substr(start, end - start));
  // What follows the last CR LF is a line even when empty, so the result has at least one.
  lines.emplace_back(text.substr(start));
  return lines;
}

std::string LineFeedText(std::string_view text) {
  const std::vector<std::string> lines = SplitLines(text);
  // front() relies on SplitLines never returning an empty list.
  std::string joined = lines.front();
  for (size_t i = 1; i < lines.size(); ++i) joined.append("\n").append(lines[i]);
  return joined;
}

}  // namespace zanbar::output
