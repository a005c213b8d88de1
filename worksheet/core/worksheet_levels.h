// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sections/common/core/exercise_set.h"
#include "sections/common/core/section.h"

namespace zanbar::worksheet {

// The words as an English sentence lists them: "a", "a or b", "a, b or c" (lastJoin " or ").
std::string SpokenList(const std::vector<std::string>& words, std::string_view lastJoin);

// The set's level numbers as the level's error lists them: "1, 2 or 3".
std::string LevelsTaken(const sections::ExerciseSet& set);

// Every level number of the sections with exercises, for the usage line: "1|2|3".
std::string LevelNumbers();
std::string LevelNumbers(std::span<const sections::Section* const> sections);

// What each level's exercises are, in English, from the levels of every section with exercises:
// "level 1 whole numbers, 2 one decimal, 3 negatives, decimals and the special cases". A level
// only some sections have names them: "4 larger numbers (linear and pair only)". For --help
// and the manual page.
std::string LevelSummary();
std::string LevelSummary(std::span<const sections::Section* const> sections);

}  // namespace zanbar::worksheet
