// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/core/knowledge_tracing.h"

namespace zanbar::practice {

// Applies Bayes' rule, then learning: known 0.5, slip 0.1, guess 0.2 and learn 0.1 give 0.45 /
// 0.55 = 0.818, then 0.836 for Right; Helped is weighed like Wrong.
double Traced(double known, Step step, const sections::TracingParameters& tracing) {
  const bool right = step == Step::Right;
  const double ifKnown = right ? 1 - tracing.slip : tracing.slip;
  const double ifNot = right ? tracing.guess : 1 - tracing.guess;
  const double weighed = known * ifKnown / (known * ifKnown + (1 - known) * ifNot);
  if (step == Step::Helped) return weighed;
  return weighed + (1 - weighed) * tracing.learn;
}

}  // namespace zanbar::practice
