// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/common/core/skill_set.h"

// Bayesian knowledge tracing: the chance that a pupil knows a skill, updated at each step
// that uses it.
namespace zanbar::practice {

// A skill counts as mastered from this chance on, as cognitive tutors count it.
inline constexpr double kMastered = 0.95;

enum class Step {
  Right,
  Wrong,
  // A hint or the program's solution: evidence that the skill is not yet known, and no
  // chance of learning it, since the pupil did not take the step.
  Helped,
};

// The chance the pupil knows the skill after one more step: the step's evidence weighed by
// the guess and slip chances, then, for a step the pupil took, the chance of having learnt
// the skill at it.
double Traced(double known, Step step, const sections::TracingParameters& tracing);

inline bool IsMastered(double known) { return known >= kMastered; }

}  // namespace zanbar::practice
