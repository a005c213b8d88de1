// SPDX-License-Identifier: GPL-3.0-or-later
// The next exercise: the same for the same history and seed, never one done, at the level the
// mastery says, aimed at the weakest skill.
#include "practice/core/next_exercise.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sections/common/core/skill_set.h"
#include "sections/section_table.h"

namespace zanbar::practice {
namespace {

using progress::PupilRecord;

const sections::Section& Linear() { return *sections::FindSection("linear"); }

// Sets the mastery directly, under the same pair of section command and skill id that the tracing
// is stored by. The default stands for a skill already mastered, which the level cases below rely
// on; lower values make one partly known.
void Master(PupilRecord& record, const sections::Section& section, std::string_view skill,
            double mastery = 0.97) {
  record.mastery[{std::string(section.command), std::string(skill)}] = mastery;
}

// Asks the section which skills these boxes exercise, so the answer does not depend on the aim the
// exercise claims.
bool Practises(const Exercise& exercise, std::string_view skill) {
  const auto practised = exercise.section->skills().practised(exercise.boxes);
  return std::find(practised.begin(), practised.end(), skill) != practised.end();
}

TEST(NextExercise, IsTheSameForTheSameHistoryAndSeedInEverySection) {
  PupilRecord record;
  record.done.insert("linear 1 2 3");
  for (const auto& section : sections::AllSections()) {
    SCOPED_TRACE(std::string(section.command));
    const auto first = NextExercise(record, section, 42), again = NextExercise(record, section, 42);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->boxes, again->boxes);
    EXPECT_EQ(first->aim, again->aim);
    // The record holds a done exercise but no mastery, and that alone must not raise the level.
    EXPECT_EQ(first->level, 1);
  }
}

TEST(NextExercise, NeverRepeatsAnExerciseDone) {
  PupilRecord record;
  for (const auto& section : sections::AllSections()) {
    // The seed stays 5 in each round, so only the growing set of done exercises can make the next
    // one differ.
    for (int count = 0; count < 40; ++count) {
      const auto next = NextExercise(record, section, 5);
      ASSERT_TRUE(next) << section.command << " after " << count;
      const auto key =
          progress::ExerciseKey(std::string(section.command), progress::JoinBoxes(next->boxes));
      // The insert is both the check and the step forward: it gives false for a key already there,
      // and otherwise adds the exercise to the history the next round chooses from.
      EXPECT_TRUE(record.done.insert(key).second) << key << " came twice";
    }
  }
}

// The basic ordered pairs are the 225 grid crossings from -7 to 7: with all of them done, the
// next is the nearest level's.
TEST(NextExercise, ALevelWithNothingNewGivesWayToTheNextLevel) {
  PupilRecord record;
  // 15 values of x by 15 of y make the 225. The keys are spelled out here, as in "pair -7 3", and
  // must match the form the chooser looks up, or none would count as done.
  for (int x = -7; x <= 7; ++x)
    for (int y = -7; y <= 7; ++y)
      record.done.insert("pair " + std::to_string(x) + " " + std::to_string(y));
  const auto next = NextExercise(record, *sections::FindSection("pair"), 9);
  ASSERT_TRUE(next);
  // No mastery is recorded, so the pupil's own level is still 1; the 2 comes only from level 1
  // having run out.
  EXPECT_EQ(next->level, 2);
  EXPECT_FALSE(record.done.count("pair " + progress::JoinBoxes(next->boxes)));
}

struct LevelCase {
  std::string_view name;
  std::vector<std::string_view> mastered;
  std::vector<std::string_view> slips;  // the latest slips' skills, oldest first
  int level;
};

TEST(NextExercise, LevelGoesUpWithMasteryAndDownAfterRepeatedSlips) {
  // Slips lower the level only when three in a row share a skill not mastered: with both basic
  // skills known, three on decimals take 2 down to 1, while one on divide and two on decimals
  // leave it at 2. Once decimals is mastered the same three no longer count, and the level is 3,
  // which is also the highest.
  const LevelCase cases[] = {
      {"a new pupil", {}, {}, 1},
      {"one basic skill left", {"move-term"}, {}, 1},
      {"the basic skills mastered", {"move-term", "divide"}, {}, 2},
      {"all but the advanced", {"move-term", "divide", "decimals"}, {}, 3},
      {"everything mastered", {"move-term", "divide", "decimals", "negatives"}, {}, 3},
      {"three slips on decimals", {"move-term", "divide"}, {"decimals", "decimals", "decimals"}, 1},
      {"slips on different skills", {"move-term", "divide"}, {"divide", "decimals", "decimals"}, 2},
      {"two slips only", {"move-term", "divide"}, {"decimals", "decimals"}, 2},
      // Mastered again since the slips: back up.
      {"slipped skill mastered again",
       {"move-term", "divide", "decimals"},
       {"decimals", "decimals", "decimals"},
       3},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(std::string(one.name));
    PupilRecord record;
    for (const auto skill : one.mastered) Master(record, Linear(), skill);
    for (const auto skill : one.slips) record.recentSlips["linear"].emplace_back(skill);
    // The level is checked by itself first, then on a chosen exercise, so a failure shows whether
    // the rule or the choice went wrong.
    EXPECT_EQ(LevelFor(record, Linear()), one.level);
    const auto next = NextExercise(record, Linear(), 3);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->level, one.level);
  }
}

TEST(NextExercise, AimsAtTheLeastMasteredSkillOfTheLevel) {
  for (const auto& section : sections::AllSections()) {
    for (const auto& skill : section.skills().skills) {
      // Every mastery set below is 0.5 or less, so the pupil stays at level 1 and only a skill of
      // that level can be expected as the aim.
      if (skill.level != 1) continue;
      SCOPED_TRACE(std::string(section.command) + ": " + std::string(skill.id));
      PupilRecord record;
      // Every other basic skill half known, this one hardly.
      for (const auto& other : section.skills().skills)
        Master(record, section, other.id, other.id == skill.id ? 0.05 : 0.5);
      const auto next = NextExercise(record, section, 11);
      ASSERT_TRUE(next);
      EXPECT_EQ(next->aim, skill.id);
      // The aim is only a name on the exercise; this makes sure its boxes really exercise that
      // skill.
      EXPECT_TRUE(Practises(*next, skill.id));
    }
  }
}

TEST(NextExercise, OfAnySectionGoesWhereTheWeakestSkillIs) {
  PupilRecord record;
  // Every skill of every section stands at 0.6 except one at 0.02, so the right answer is found
  // only by comparing across sections, not by taking the first in the table.
  for (const auto& section : sections::AllSections())
    for (const auto& skill : section.skills().skills)
      Master(record, section, skill.id,
             section.command == "quadratic" && skill.id == "discriminant" ? 0.02 : 0.6);
  const auto next = NextExerciseOfAny(record, 1);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->section->command, "quadratic");
  EXPECT_EQ(next->aim, "discriminant");
}

}  // namespace
}  // namespace zanbar::practice
