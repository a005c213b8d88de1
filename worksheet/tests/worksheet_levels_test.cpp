// SPDX-License-Identifier: GPL-3.0-or-later
// How the levels are told to the teacher: the level numbers a section takes.
#include "worksheet/core/worksheet_levels.h"

#include <gtest/gtest.h>

#include <string>

namespace zanbar::worksheet {
namespace {

// A level beyond the shared three, as a section might add it.
constexpr sections::ExerciseLevel kLargerNumbers = {
    .number = 4, .name = "موسع", .kind = "larger numbers"};

constexpr sections::ExerciseLevel kSharedAndLarger[] = {
    sections::BasicLevel(nullptr), sections::IntermediateLevel(nullptr),
    sections::AdvancedLevel(nullptr), kLargerNumbers};
constexpr sections::ExerciseLevel kFirstOnly[] = {sections::BasicLevel(nullptr)};
constexpr sections::ExerciseLevel kFirstAndLarger[] = {sections::BasicLevel(nullptr),
                                                       kLargerNumbers};

template <const auto& levels>
const sections::ExerciseSet& SetOf() {
  static const sections::ExerciseSet set{.task = "", .levels = levels};
  return set;
}

TEST(LevelsTaken, ListsTheSetsLevelNumbersAsASentence) {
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

}  // namespace
}  // namespace zanbar::worksheet
