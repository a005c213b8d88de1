// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sections/common/core/exercise_set.h"
#include "sections/common/core/section.h"

namespace zanbar::worksheet {

// One exercise of a worksheet: a section and the texts typed into its boxes.
struct WorksheetExercise {
  const sections::Section* section = nullptr;
  std::vector<std::string> boxes;
  int listLine = 0;  // its line in the teacher's list; 0 for a made exercise
};

// The sections that make exercises, in the order of the sections menu.
std::vector<const sections::Section*> SectionsWithExercises();

// `count` exercises of the section at one of its levels, the same for the same seed: different
// exercises, as long as the level has that many. Version 1, 2, ... of a seed are of the same
// level and share no exercise with it nor with each other, as long as the level has enough.
std::vector<WorksheetExercise> MakeExercises(const sections::Section& section,
                                             const sections::ExerciseLevel& level, int count,
                                             std::uint64_t seed, int version = 0);

// `count` exercises of each section, section after section, at the level of that number, which
// each of them has.
std::vector<WorksheetExercise> MakeExercises(std::span<const sections::Section* const> sections,
                                             int level, int count, std::uint64_t seed,
                                             int version = 0);

// How many different exercises the level makes.
int DistinctExercises(const sections::ExerciseLevel& level);

}  // namespace zanbar::worksheet
