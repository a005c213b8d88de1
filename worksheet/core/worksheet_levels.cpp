// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/core/worksheet_levels.h"

#include <vector>

namespace zanbar::worksheet {
namespace {

// The words as a sentence lists them: "a", "a or b", "a, b or c".
std::string SpokenList(const std::vector<std::string>& words, std::string_view lastJoin) {
  std::string spoken;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) spoken += i + 1 == words.size() ? std::string(lastJoin) : ", ";
    spoken += words[i];
  }
  return spoken;
}

}  // namespace

std::string LevelsTaken(const sections::ExerciseSet& set) {
  std::vector<std::string> numbers;
  for (const sections::ExerciseLevel& level : set.levels)
    numbers.push_back(std::to_string(level.number));
  return SpokenList(numbers, " or ");
}

}  // namespace zanbar::worksheet
