// SPDX-License-Identifier: GPL-3.0-or-later
// Knowledge tracing with the default parameters, against values worked out by hand from the
// update rule (evidence weighed by guess and slip, then the chance of learning).
#include "practice/core/knowledge_tracing.h"

#include <gtest/gtest.h>

namespace zanbar::practice {
namespace {

struct Case {
  double before;
  Step step;
  double after;
};

TEST(KnowledgeTracing, OneStepFollowsTheRule) {
  const sections::TracingParameters defaults;
  const Case cases[] = {
      {0.1, Step::Right, 0.466667},   // 0.09 / 0.27 = 1/3, then + 2/3 · 0.2
      {0.1, Step::Wrong, 0.210959},   // 0.01 / 0.73, then learning
      {0.1, Step::Helped, 0.013699},  // 0.01 / 0.73, nothing learnt
      {0.466667, Step::Right, 0.837975},
      {0.837975, Step::Wrong, 0.514116},
      {0.99, Step::Right, 0.998208},
      {0.0, Step::Wrong, 0.2},  // nothing known: only the chance of learning
      {0.0, Step::Helped, 0.0},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(testing::Message() << one.before << " step " << static_cast<int>(one.step));
    EXPECT_NEAR(Traced(one.before, one.step, defaults), one.after, 1e-6);
  }
}

TEST(KnowledgeTracing, ThreeRightStepsInARowMasterASkillFromScratch) {
  const sections::TracingParameters defaults;
  double known = defaults.initial;
  for (int step = 1; step <= 3; ++step) {
    known = Traced(known, Step::Right, defaults);
    EXPECT_EQ(IsMastered(known), step == 3) << "after step " << step << ": " << known;
  }
}

// Help never raises the chance, however little is known.
TEST(KnowledgeTracing, HelpNeverRaisesTheChance) {
  const sections::TracingParameters defaults;
  for (const double known : {0.0, 0.05, 0.1, 0.5, 0.9, 0.99, 1.0}) {
    SCOPED_TRACE(known);
    EXPECT_LE(Traced(known, Step::Helped, defaults), known);
  }
}

TEST(KnowledgeTracing, AWrongStepAfterMasteryTakesItAway) {
  const sections::TracingParameters defaults;
  const double known = Traced(0.967042, Step::Wrong, defaults);
  EXPECT_FALSE(IsMastered(known));
  EXPECT_LT(known, 0.967042);
}

}  // namespace
}  // namespace zanbar::practice
