// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sections/common/core/exercise_set.h"

namespace zanbar::worksheet {

// The set's level numbers as the level's error lists them: "1, 2 or 3".
std::string LevelsTaken(const sections::ExerciseSet& set);

}  // namespace zanbar::worksheet
