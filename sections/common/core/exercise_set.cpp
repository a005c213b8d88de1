// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/core/exercise_set.h"

#include <algorithm>

namespace zanbar::sections {

// Finds a level by its number, not its position; the pointer refers to the set's own storage, and
// the first match wins.
const ExerciseLevel* FindLevel(const ExerciseSet& set, int number) {
  const auto found =
      std::find_if(set.levels.begin(), set.levels.end(),
                   [&](const ExerciseLevel& level) { return level.number == number; });
  return found == set.levels.end() ? nullptr : &*found;
}

}  // namespace zanbar::sections
