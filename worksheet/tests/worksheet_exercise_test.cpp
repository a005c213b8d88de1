// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises a worksheet is made of, over many seeds of every section and level: what each
// level promises is written, in a textbook's notation, and different sheets and versions keep
// apart.
#include "worksheet/core/worksheet_exercise.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "sections/common/core/random.h"

namespace zanbar::worksheet {
namespace {

constexpr int kSeeds = 1000;
constexpr int kSheet = 10;

// The digits after a box's decimal point.
size_t Decimals(const std::string& box) {
  const size_t point = box.find('.');
  return point == std::string::npos ? 0 : box.size() - point - 1;
}

std::string Written(const WorksheetExercise& exercise) {
  std::string written;
  for (const auto& line : exercise.section->exercises().textbook(exercise.boxes))
    written += line + "\n";
  return written;
}

// What a textbook never writes: a bracketed number, a plus before a minus, a term of 0 or a
// coefficient of 1 ("0س", "1ص"), a minus from the input boxes' notation.
const std::regex kNotTextbook("\\(-|\\(0\\)|\\+ \u2212|\\+\\(|(^|[^0-9.])[01](س|ص)|-[0-9]");
// A negative number written: at a line's start, after "=" or in a pair.
const std::regex kNegativeWritten("(^|\n|= |\\( ?|، )\u2212");

TEST(WorksheetExercises, OverAThousandSeedsEachLevelWritesWhatItPromises) {
  for (const sections::Section* section : SectionsWithExercises()) {
    for (const sections::ExerciseLevel& level : section->exercises().levels) {
      SCOPED_TRACE(std::string(section->command) + " level " + std::to_string(level.number));
      const size_t allowedDecimals = level.traits.wholeBoxes ? 0 : 1;
      int faults = 0;
      for (int seed = 0; seed < kSeeds && faults < 5; ++seed) {
        for (const WorksheetExercise& exercise : MakeExercises(*section, level, kSheet, seed)) {
          const std::string written = Written(exercise);
          bool fine = !std::regex_search(written, kNotTextbook);
          fine = fine &&
                 !(level.traits.noNegativeWritten && std::regex_search(written, kNegativeWritten));
          for (const auto& box : exercise.boxes) fine = fine && Decimals(box) <= allowedDecimals;
          if (!fine) {
            ++faults;
            ADD_FAILURE() << "seed " << seed << ": " << written;
          }
        }
      }
    }
  }
}

// Each sheet has different exercises, and so have the versions of one seed.
TEST(WorksheetExercises, VersionsOfASheetShareNoExercise) {
  for (const sections::Section* section : SectionsWithExercises()) {
    for (const sections::ExerciseLevel& level : section->exercises().levels) {
      SCOPED_TRACE(std::string(section->command) + " level " + std::to_string(level.number));
      for (int seed = 0; seed < kSeeds; ++seed) {
        std::set<std::vector<std::string>> seen;
        for (int version = 0; version < 2; ++version)
          for (const WorksheetExercise& exercise :
               MakeExercises(*section, level, kSheet, seed, version))
            seen.insert(exercise.boxes);
        ASSERT_EQ(seen.size(), 2u * kSheet) << "seed " << seed;
      }
    }
  }
}

// Two sheets of 10 with seeds chosen at random share an exercise at most once in 20 pairs:
// every level has at least 20 sheets' worth of exercises, and seeds spread over them.
TEST(WorksheetExercises, TwoSheetsOfDifferentSeedsSeldomShareAnExercise) {
  sections::Random seeds(97);
  for (const sections::Section* section : SectionsWithExercises()) {
    for (const sections::ExerciseLevel& level : section->exercises().levels) {
      SCOPED_TRACE(std::string(section->command) + " level " + std::to_string(level.number));
      EXPECT_GE(DistinctExercises(level), 20 * kSheet);
      int sharing = 0;
      for (int pair = 0; pair < 200; ++pair) {
        const std::uint64_t first = seeds.Next() % 100000, second = seeds.Next() % 100000;
        if (first == second) continue;
        std::set<std::vector<std::string>> seen;
        for (const std::uint64_t seed : {first, second})
          for (const WorksheetExercise& exercise : MakeExercises(*section, level, kSheet, seed))
            seen.insert(exercise.boxes);
        sharing += seen.size() < 2u * kSheet ? 1 : 0;
      }
      EXPECT_LE(sharing, 200 / 20) << sharing << " of 200 pairs share an exercise";
    }
  }
}

}  // namespace
}  // namespace zanbar::worksheet
