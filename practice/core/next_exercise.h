// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/core/progress_store.h"
#include "sections/common/core/section.h"
#include "sections/common/core/skill_set.h"

// Choosing a pupil's next exercise from the section's makers.
namespace zanbar::practice {

struct Exercise {
  const sections::Section* section = nullptr;
  int level = 1;
  std::vector<std::string> boxes;
  std::string_view aim;  // the skill it is chosen to practise
};

// Repeated slips on one skill send the pupil back a level: this many in a row.
inline constexpr size_t kSlipsBeforeLevelDown = progress::kRecentSlips;
// How many exercises are drawn from the level's maker, at most, to find one aimed at the skill.
inline constexpr int kDraws = 200;

// The pupil's mastery of a section's skill; the skill's initial chance before any evidence.
double MasteryOf(const progress::PupilRecord& record, const sections::Section& section,
                 const sections::Skill& skill);

// The level the pupil practises in the section: the easiest whose skills (those it and the
// levels below it need) are not all mastered, the hardest once all are; one lower after
// repeated slips on the same skill while that skill is not mastered.
int LevelFor(const progress::PupilRecord& record, const sections::Section& section);

// The section's next exercise for the pupil: at LevelFor, aimed at the least-mastered of the
// level's skills (or at the repeatedly slipped one), never one the pupil has done; at the
// nearest other level once that level has none left. The same for the same record and seed.
// Nullopt when the section has no skills or no new exercise at all.
std::optional<Exercise> NextExercise(const progress::PupilRecord& record,
                                     const sections::Section& section, std::uint64_t seed);

// Over every section with skills: the one whose aimed skill is least mastered.
std::optional<Exercise> NextExerciseOfAny(const progress::PupilRecord& record, std::uint64_t seed);

// A seed of the pupil's own, the same on every run: the practice is repeatable for a pupil.
std::uint64_t PupilSeed(std::string_view pupil);

}  // namespace zanbar::practice
