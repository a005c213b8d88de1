// SPDX-License-Identifier: GPL-3.0-or-later
// How the levels are told to the teacher: the level numbers a section takes, and the summary
// of every section's levels that --help and the manual page show.
#include "worksheet/core/worksheet_levels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sections/section_table.h"
#include "worksheet/core/worksheet_exercise.h"

namespace zanbar::worksheet {
namespace {

// A level beyond the shared three, as a section might add it.
constexpr sections::ExerciseLevel kLargerNumbers = {
    .number = 4, .name = "موسع", .kind = "larger numbers"};
// It has the number of the shared third level but another name and kind, so a number alone does
// not tell one level from another.
constexpr sections::ExerciseLevel kHarderThird = {
    .number = 3, .name = "صعب", .kind = "two unknowns"};

// The shared levels come first and the added one last, so the numbers run 1, 2, 3, 4.
constexpr sections::ExerciseLevel kSharedAndLarger[] = {
    sections::BasicLevel(nullptr), sections::IntermediateLevel(nullptr),
    sections::AdvancedLevel(nullptr), kLargerNumbers};
// A single level, the case where a list of numbers needs neither a comma nor "or".
constexpr sections::ExerciseLevel kFirstOnly[] = {sections::BasicLevel(nullptr)};
// The numbers jump from 1 to 4, so a list made by counting levels instead of reading their numbers
// would come out as "1 or 2".
constexpr sections::ExerciseLevel kFirstAndLarger[] = {sections::BasicLevel(nullptr),
                                                       kLargerNumbers};
constexpr sections::ExerciseLevel kOwnThird[] = {
    sections::BasicLevel(nullptr), sections::IntermediateLevel(nullptr), kHarderThird};

// The array is a template argument, so each array gets a function of its own that takes no
// arguments, which is the form a section's exercises member is given and called in.
template <const auto& levels>
const sections::ExerciseSet& SetOf() {
  // Static, because callers keep the returned reference: the cases below hold it in a struct long
  // after the call has ended.
  static const sections::ExerciseSet set{.task = "", .levels = levels};
  return set;
}

const sections::Section kShared{.command = "shared", .exercises = SetOf<sections::kSharedLevels>};
const sections::Section kLarger{.command = "larger", .exercises = SetOf<kSharedAndLarger>};
// The same levels under a second command, so that a note has to join two names with "and".
const sections::Section kAlsoLarger{.command = "also", .exercises = SetOf<kSharedAndLarger>};
const sections::Section kOwn{.command = "own", .exercises = SetOf<kOwnThird>};

TEST(LevelsTaken, ListsTheSetsLevelNumbersAsASentence) {
  // From one to four numbers: the last two are joined by "or", the earlier ones by commas, and a
  // lone number stands bare.
  const struct {
    const sections::ExerciseSet& set;
    std::string taken;
  } cases[] = {
      {SetOf<kFirstOnly>(), "1"},
      {SetOf<kFirstAndLarger>(), "1 or 4"},
      {SetOf<sections::kSharedLevels>(), "1, 2 or 3"},
      {SetOf<kSharedAndLarger>(), "1, 2, 3 or 4"},
  };
  for (const auto& [set, taken] : cases) {
    SCOPED_TRACE(taken);
    EXPECT_EQ(LevelsTaken(set), taken);
  }
}

TEST(LevelSummary, TellsEachLevelOnceAndWhichSectionsAloneHaveIt) {
  // A level that all the listed sections have carries no note; any other names its sections, in
  // the order they were given. With shared, own and larger, number 3 stands for two kinds, so the
  // summary tells both, each with its sections, while the numbers still read 1|2|3|4.
  const struct {
    std::vector<const sections::Section*> sections;
    std::string numbers, summary;
  } cases[] = {
      {{&kShared},
       "1|2|3",
       "level 1 whole numbers and whole answers without negatives, 2 whole numbers with answers "
       "of one decimal without negatives, 3 negatives, decimals of one place and the special "
       "cases"},
      {{&kShared, &kShared},
       "1|2|3",
       "level 1 whole numbers and whole answers without negatives, 2 whole numbers with answers "
       "of one decimal without negatives, 3 negatives, decimals of one place and the special "
       "cases"},
      {{&kShared, &kLarger},
       "1|2|3|4",
       "level 1 whole numbers and whole answers without negatives, 2 whole numbers with answers "
       "of one decimal without negatives, 3 negatives, decimals of one place and the special "
       "cases, "
       "4 larger numbers (larger only)"},
      {{&kLarger, &kShared, &kAlsoLarger},
       "1|2|3|4",
       "level 1 whole numbers and whole answers without negatives, 2 whole numbers with answers "
       "of one decimal without negatives, 3 negatives, decimals of one place and the special "
       "cases, "
       "4 larger numbers (larger and also only)"},
      {{&kShared, &kOwn, &kLarger},
       "1|2|3|4",
       "level 1 whole numbers and whole answers without negatives, 2 whole numbers with answers "
       "of one decimal without negatives, 3 negatives, decimals of one place and the special cases "
       "(shared and larger only), 3 two unknowns (own only), 4 larger numbers (larger only)"},
  };
  for (const auto& [sections, numbers, summary] : cases) {
    std::string shown;
    // The trace names the sections, since the first two cases expect the same texts and could not
    // be told apart by them.
    for (const sections::Section* section : sections) shown += std::string(section->command) + " ";
    SCOPED_TRACE(shown);
    EXPECT_EQ(LevelNumbers(sections), numbers);
    EXPECT_EQ(LevelSummary(sections), summary);
  }
}

// Every section's levels are in the summary of the program's own sections, by number and kind.
TEST(LevelSummary, OfTheProgramsSectionsTellsEveryLevelOfEach) {
  const std::string summary = LevelSummary();
  // Bars at both ends let the first and last numbers be searched for like the middle ones: "|1|"
  // is found in "|1|2|3|" but would not be in "|10|2|".
  const std::string numbers = "|" + LevelNumbers() + "|";
  for (const sections::Section* section : SectionsWithExercises())
    for (const sections::ExerciseLevel& level : section->exercises().levels) {
      SCOPED_TRACE(std::string(section->command) + " level " + std::to_string(level.number));
      // Number and kind are searched for together, because a kind told under another level's
      // number would mislead the teacher.
      EXPECT_NE(summary.find(std::to_string(level.number) + " " + std::string(level.kind)),
                std::string::npos)
          << summary;
      EXPECT_NE(numbers.find("|" + std::to_string(level.number) + "|"), std::string::npos)
          << numbers;
    }
}

}  // namespace
}  // namespace zanbar::worksheet
