// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/common/core/skill_set.h"

// Bayesian knowledge tracing: the chance that a pupil knows a skill, updated at each step
// that uses it.
namespace zanbar::practice {

// A skill counts as mastered from this chance on, as cognitive tutors count it.
inline constexpr double kMastered = 0.95;

// The chance the pupil knows the skill after one more step: the step's evidence weighed by
// the guess and slip chances, then the chance of having learnt it at this step. A hint or a
// shown solution is a step not known (right = false).
double Traced(double known, bool right, const sections::TracingParameters& tracing);

inline bool IsMastered(double known) { return known >= kMastered; }

}  // namespace zanbar::practice
