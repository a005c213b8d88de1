// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/common/core/exercise_set.h"

namespace zanbar::sections::quadratic {

// How the section's exercises are made for a worksheet and shown on it.
const ExerciseSet& Exercises();

}  // namespace zanbar::sections::quadratic
