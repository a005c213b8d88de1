// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/core/worksheet_exercise.h"

#include <algorithm>

#include "sections/common/core/random.h"
#include "sections/section_table.h"

namespace zanbar::worksheet {
namespace {

constexpr int kDrawsAgainstRepeats = 20;

bool AlreadyOn(const std::vector<WorksheetExercise>& exercises,
               const std::vector<std::string>& boxes) {
  return std::any_of(exercises.begin(), exercises.end(),
                     [&](const WorksheetExercise& exercise) { return exercise.boxes == boxes; });
}

}  // namespace

std::vector<const sections::Section*> SectionsWithExercises() {
  std::vector<const sections::Section*> found;
  for (const auto& section : sections::AllSections())
    if (section.exercises) found.push_back(&section);
  return found;
}

std::vector<WorksheetExercise> MakeExercises(const sections::Section& section,
                                             const sections::ExerciseLevel& level, int count,
                                             std::uint64_t seed) {
  sections::Random random(seed);
  std::vector<WorksheetExercise> exercises;
  for (int made = 0; made < count; ++made) {
    std::vector<std::string> boxes = level.make(random);
    for (int draw = 0; draw < kDrawsAgainstRepeats && AlreadyOn(exercises, boxes); ++draw)
      boxes = level.make(random);
    exercises.push_back({&section, std::move(boxes)});
  }
  return exercises;
}

}  // namespace zanbar::worksheet
