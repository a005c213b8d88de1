// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/core/next_exercise.h"

#include <algorithm>

#include "practice/core/knowledge_tracing.h"
#include "sections/common/core/exercise_set.h"
#include "sections/common/core/random.h"
#include "sections/common/core/skill_set.h"
#include "sections/section_table.h"

namespace zanbar::practice {
namespace {

using sections::Section;
using sections::Skill;

// The skill slipped on kSlipsBeforeLevelDown times in a row, while not mastered; null if none.
const Skill* RepeatedSlip(const progress::PupilRecord& record, const Section& section) {
  const auto slips = record.recentSlips.find(std::string(section.command));
  if (slips == record.recentSlips.end() || slips->second.size() < kSlipsBeforeLevelDown)
    return nullptr;
  const auto& latest = slips->second;
  const auto last = latest.end() - static_cast<std::ptrdiff_t>(kSlipsBeforeLevelDown);
  if (!std::all_of(last, latest.end(), [&](const auto& skills) { return skills == latest.back(); }))
    return nullptr;
  // A slip may be evidence of several skills; the first names the one slipped on.
  const std::string first = latest.back().substr(0, latest.back().find(' '));
  const Skill* skill = sections::FindSkill(section.skills(), first);
  return skill && !IsMastered(MasteryOf(record, section, *skill)) ? skill : nullptr;
}

// The least-mastered skill a level needs, the first of equals in the table's order.
const Skill* LeastMastered(const progress::PupilRecord& record, const Section& section, int level) {
  const Skill* least = nullptr;
  double lowest = 2;
  for (const auto& skill : section.skills().skills) {
    if (skill.level > level) continue;
    const double mastery = MasteryOf(record, section, skill);
    if (mastery < lowest) least = &skill, lowest = mastery;
  }
  return least;
}

bool Practises(const Section& section, const std::vector<std::string>& boxes,
               std::string_view skill) {
  const auto practised = section.skills().practised(boxes);
  return std::find(practised.begin(), practised.end(), skill) != practised.end();
}

}  // namespace

double MasteryOf(const progress::PupilRecord& record, const Section& section, const Skill& skill) {
  const auto found = record.mastery.find({std::string(section.command), std::string(skill.id)});
  return found == record.mastery.end() ? skill.tracing.initial : found->second;
}

int LevelFor(const progress::PupilRecord& record, const Section& section) {
  const auto levels = section.exercises().levels;
  auto level = levels.end() - 1;
  for (auto candidate = levels.begin(); candidate != levels.end(); ++candidate) {
    const auto& skills = section.skills().skills;
    if (std::any_of(skills.begin(), skills.end(), [&](const Skill& skill) {
          return skill.level <= candidate->number && !IsMastered(MasteryOf(record, section, skill));
        })) {
      level = candidate;
      break;
    }
  }
  if (RepeatedSlip(record, section) && level != levels.begin()) --level;
  return level->number;
}

// A new exercise of the level, one that practises the aim when the draws find one.
std::optional<Exercise> DrawAtLevel(const progress::PupilRecord& record, const Section& section,
                                    const sections::ExerciseLevel& level, const Skill* aim,
                                    std::uint64_t seed) {
  // The history moves the draws on, so a long one need not draw past every exercise done.
  sections::Random random(seed + record.done.size() * 0x9E3779B97F4A7C15ULL);
  std::optional<Exercise> firstNew;
  for (int draw = 0; draw < kDraws; ++draw) {
    auto boxes = level.make(random);
    if (record.done.count(
            progress::ExerciseKey(std::string(section.command), progress::JoinBoxes(boxes))))
      continue;
    if (aim && Practises(section, boxes, aim->id))
      return Exercise{&section, level.number, std::move(boxes), aim->id};
    if (!firstNew) {
      const auto practised = section.skills().practised(boxes);
      firstNew = Exercise{&section, level.number, std::move(boxes),
                          practised.empty() ? std::string_view{} : practised.front()};
    }
  }
  return firstNew;
}

std::optional<Exercise> NextExercise(const progress::PupilRecord& record, const Section& section,
                                     std::uint64_t seed) {
  if (!section.skills || !section.exercises) return std::nullopt;
  const int levelNumber = LevelFor(record, section);
  const Skill* slipped = RepeatedSlip(record, section);
  const Skill* aim = slipped && slipped->level <= levelNumber
                         ? slipped
                         : LeastMastered(record, section, levelNumber);
  if (auto next = DrawAtLevel(record, section,
                              *sections::FindLevel(section.exercises(), levelNumber), aim, seed))
    return next;
  // A level whose every exercise the pupil has done gives way to the nearest other, the
  // harder first.
  const auto levels = section.exercises().levels;
  for (int distance = 1; distance < static_cast<int>(levels.size()); ++distance)
    for (const int other : {levelNumber + distance, levelNumber - distance})
      if (const auto* level = sections::FindLevel(section.exercises(), other))
        if (auto next = DrawAtLevel(record, section, *level, aim, seed)) return next;
  return std::nullopt;
}

std::optional<Exercise> NextExerciseOfAny(const progress::PupilRecord& record, std::uint64_t seed) {
  std::optional<Exercise> best;
  double lowest = 2;
  for (const auto& section : sections::AllSections()) {
    auto next = NextExercise(record, section, seed);
    if (!next) continue;
    const Skill* aim = sections::FindSkill(section.skills(), next->aim);
    const double mastery = aim ? MasteryOf(record, section, *aim) : 1;
    if (mastery < lowest) best = std::move(next), lowest = mastery;
  }
  return best;
}

std::uint64_t PupilSeed(std::string_view pupil) {
  // FNV-1a: the same number for the same name on every system.
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (const unsigned char byte : pupil) hash = (hash ^ byte) * 0x100000001B3ULL;
  return hash;
}

}  // namespace zanbar::practice
