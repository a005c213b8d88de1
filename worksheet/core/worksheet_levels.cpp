// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/core/worksheet_levels.h"

#include <algorithm>
#include <set>

#include "worksheet/core/worksheet_exercise.h"

namespace zanbar::worksheet {
namespace {

// One level of the summary: sections whose level of that number makes that kind of exercise.
struct SummaryLevel {
  int number = 0;
  // A view owns no text, so what the level's kind points to must outlive this entry.
  std::string_view kind;
  // In the order the sections were given; LevelSummary compares its size with the number of
  // sections.
  std::vector<std::string> commands;
};

std::vector<SummaryLevel> SummaryLevels(std::span<const sections::Section* const> sections) {
  std::vector<SummaryLevel> levels;
  for (const sections::Section* section : sections)
    for (const sections::ExerciseLevel& level : section->exercises().levels) {
      // Number and kind must both match. If two sections give level 4 different kinds, the summary
      // gets two entries numbered 4, each with its own commands.
      auto same = std::find_if(levels.begin(), levels.end(), [&](const SummaryLevel& listed) {
        return listed.number == level.number && listed.kind == level.kind;
      });
      if (same == levels.end()) same = levels.insert(levels.end(), {level.number, level.kind, {}});
      same->commands.emplace_back(section->command);
    }
  // The sort must be stable so that entries sharing a number stay in the order they were first
  // met.
  std::stable_sort(levels.begin(), levels.end(), [](const SummaryLevel& a, const SummaryLevel& b) {
    return a.number < b.number;
  });
  return levels;
}

}  // namespace

std::string SpokenList(const std::vector<std::string>& words, std::string_view lastJoin) {
  std::string spoken;
  for (size_t i = 0; i < words.size(); ++i) {
    // The join goes before a word, never after, so a single word stands alone and the last of
    // several takes lastJoin.
    if (i > 0) spoken += i + 1 == words.size() ? std::string(lastJoin) : ", ";
    spoken += words[i];
  }
  return spoken;
}

std::string LevelsTaken(const sections::ExerciseSet& set) {
  std::vector<std::string> numbers;
  for (const sections::ExerciseLevel& level : set.levels)
    numbers.push_back(std::to_string(level.number));
  return SpokenList(numbers, " or ");
}

std::string LevelNumbers() {
  const std::vector<const sections::Section*> sections = SectionsWithExercises();
  return LevelNumbers(sections);
}

std::string LevelNumbers(std::span<const sections::Section* const> sections) {
  // The set both sorts and drops repeats: sections with levels 1, 3 and 1, 2 give "1|2|3".
  std::set<int> numbers;
  for (const sections::Section* section : sections)
    for (const sections::ExerciseLevel& level : section->exercises().levels)
      numbers.insert(level.number);
  std::string joined;
  for (const int number : numbers) joined += (joined.empty() ? "" : "|") + std::to_string(number);
  return joined;
}

std::string LevelSummary() {
  const std::vector<const sections::Section*> sections = SectionsWithExercises();
  return LevelSummary(sections);
}

std::string LevelSummary(std::span<const sections::Section* const> sections) {
  std::string summary;
  for (const SummaryLevel& level : SummaryLevels(sections)) {
    // The word "level" is written once, before the first entry; later entries follow a comma with
    // their number alone.
    summary += summary.empty() ? "level " : ", ";
    summary += std::to_string(level.number) + " " + std::string(level.kind);
    // Fewer commands than sections means some section lacks this level or gives it another kind,
    // so those that have it are named.
    if (level.commands.size() < sections.size())
      summary += " (" + SpokenList(level.commands, " and ") + " only)";
  }
  return summary;
}

}  // namespace zanbar::worksheet
