// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/core/progress_store.h"

namespace zanbar::progress {

// Builds the space-separated texts that name an exercise: JoinBoxes joins the box texts, and
// ExerciseKey puts the section before such a text.
std::string ExerciseKey(const std::string& section, const std::string& exercise) {
  return section + " " + exercise;
}

std::string JoinBoxes(std::span<const std::string> boxes) {
  std::string joined;
  for (const auto& box : boxes) {
    if (!joined.empty()) joined += ' ';
    joined += box;
  }
  return joined;
}

}  // namespace zanbar::progress
