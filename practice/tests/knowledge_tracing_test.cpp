// SPDX-License-Identifier: GPL-3.0-or-later
// Knowledge tracing with the default parameters, against values worked out by hand from the
// update rule (evidence weighed by guess and slip, then the chance of learning).
#include "practice/core/knowledge_tracing.h"

#include <gtest/gtest.h>

namespace zanbar::practice {
namespace {

struct Step {
  double before;
  bool right;
  double after;
};

TEST(KnowledgeTracing, OneStepFollowsTheRule) {
  const sections::TracingParameters defaults;
  const Step steps[] = {
      {0.1, true, 0.466667},   // 0.09 / 0.27 = 1/3, then + 2/3 · 0.2
      {0.1, false, 0.210959},  // 0.01 / 0.73, then learning
      {0.466667, true, 0.837975}, {0.837975, false, 0.514116},
      {0.99, true, 0.998208},     {0.0, false, 0.2},  // nothing known: only the chance of learning
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << step.before << (step.right ? " right" : " wrong"));
    EXPECT_NEAR(Traced(step.before, step.right, defaults), step.after, 1e-6);
  }
}

TEST(KnowledgeTracing, ThreeRightStepsInARowMasterASkillFromScratch) {
  const sections::TracingParameters defaults;
  double known = defaults.initial;
  for (int step = 1; step <= 3; ++step) {
    known = Traced(known, true, defaults);
    EXPECT_EQ(IsMastered(known), step == 3) << "after step " << step << ": " << known;
  }
}

TEST(KnowledgeTracing, AWrongStepAfterMasteryTakesItAway) {
  const sections::TracingParameters defaults;
  const double known = Traced(0.967042, false, defaults);
  EXPECT_FALSE(IsMastered(known));
  EXPECT_LT(known, 0.967042);
}

}  // namespace
}  // namespace zanbar::practice
