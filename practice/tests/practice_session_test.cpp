// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted pupil: right steps, then the same slip three times, then hints; the skills' bars
// move as knowledge tracing says (values worked out by hand from the default parameters), the
// next exercise aims at the slipped skill, and every event is stored as it happens.
#include "practice/core/practice_session.h"

#include <gtest/gtest.h>

#include <string>

#include "check/core/reasons.h"
#include "practice/tests/memory_store.h"
#include "sections/section_table.h"

namespace zanbar::practice {
namespace {

using testing::MemoryStore;

Exercise LinearExercise(std::vector<std::string> boxes) {
  return {sections::FindSection("linear"), 1, std::move(boxes), "move-term"};
}

double Bar(const PracticeSession& session, std::string_view skill) {
  for (const auto& bar : session.Bars(*sections::FindSection("linear")))
    if (bar.id == skill) return bar.mastery;
  ADD_FAILURE() << "no bar " << skill;
  return -1;
}

class ScriptedPupil : public ::testing::Test {
 protected:
  MemoryStore store;
  PracticeSession session{&store, "سارة"};
};

// The closing line is the check command's for the same lines: a working that reaches the answer
// after a wrong line is not praised as one without.
TEST_F(ScriptedPupil, ClosesAsTheCheckDoes) {
  session.Begin(LinearExercise({"6", "-7", "29"}));
  EXPECT_EQ(session.Closing(), check::reasons::kNotYet);
  EXPECT_EQ(session.Line("6س=29-7").mark, check::Mark::Wrong);
  EXPECT_EQ(session.Line("6س=36").mark, check::Mark::Correct);
  EXPECT_EQ(session.Line("س=6").mark, check::Mark::Correct);
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(session.Closing(), check::reasons::kFinishedWithSlips);
  session.Begin(LinearExercise({"2", "3", "7"}));
  for (const char* line : {"2س=7-3", "2س=4", "س=2"}) session.Line(line);
  EXPECT_EQ(session.Closing(), check::reasons::kFinished);
}

TEST_F(ScriptedPupil, BarsMoveAsKnowledgeTracingSays) {
  session.Begin(LinearExercise({"2", "3", "7"}));
  EXPECT_EQ(session.Line("2س=7-3").mark, check::Mark::Correct);
  EXPECT_NEAR(Bar(session, "move-term"), 0.466667, 1e-5);
  EXPECT_EQ(session.Line("2س=4").mark, check::Mark::Correct);
  EXPECT_NEAR(Bar(session, "move-term"), 0.837975, 1e-5);
  EXPECT_NEAR(Bar(session, "divide"), 0.1, 1e-9);
  EXPECT_EQ(session.Line("س=2").mark, check::Mark::Correct);
  EXPECT_TRUE(session.Finished());
  EXPECT_NEAR(Bar(session, "divide"), 0.466667, 1e-5);
  EXPECT_NEAR(Bar(session, "decimals"), 0.1, 1e-9);  // not practised: unmoved

  // The same slip, a term moved without its sign changed, in three exercises.
  const double afterSlips[] = {0.514116, 0.293450, 0.239483};
  const std::vector<std::string> exercises[] = {
      {"3", "5", "11"}, {"4", "1", "9"}, {"5", "2", "12"}};
  const std::string slips[] = {"3س=11+5", "4س=9+1", "5س=12+2"};
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(slips[index]);
    session.Begin(LinearExercise(exercises[index]));
    const auto verdict = session.Line(slips[index]);
    EXPECT_EQ(verdict.mark, check::Mark::Wrong);
    EXPECT_NEAR(Bar(session, "move-term"), afterSlips[index], 1e-5);
    EXPECT_NEAR(Bar(session, "divide"), 0.466667, 1e-5);
  }

  // A hint is evidence the skill its slip shows is not known, and nothing is learnt by it.
  EXPECT_EQ(session.Hint(1), check::reasons::kRuleSign);
  EXPECT_NEAR(Bar(session, "move-term"), 0.037871, 1e-5);
  session.Hint(2);
  EXPECT_LT(Bar(session, "move-term"), 0.037871);
  EXPECT_NEAR(Bar(session, "divide"), 0.466667, 1e-5);

  // What comes next aims at the slipped skill, and is new.
  const auto next = session.Next(sections::FindSection("linear"));
  ASSERT_TRUE(next);
  EXPECT_EQ(next->aim, "move-term");
  EXPECT_NE(next->boxes[1], "0");
  EXPECT_FALSE(session.Record().done.count("linear " + progress::JoinBoxes(next->boxes)));
}

TEST_F(ScriptedPupil, EveryEventIsStoredWithItsMarkSlipAndSkills) {
  session.Begin(LinearExercise({"3", "5", "11"}));
  session.Line("3س=11+5");
  session.Hint(1);
  session.ShowSolution();
  ASSERT_EQ(store.events.size(), 3u);
  const auto& line = store.events[0];
  EXPECT_EQ(line.kind, progress::EventKind::Line);
  EXPECT_EQ(line.pupil, "سارة");
  EXPECT_EQ(line.section, "linear");
  EXPECT_EQ(line.exercise, "3 5 11");
  EXPECT_EQ(line.lineNumber, 1);
  EXPECT_EQ(line.text, "3س=11+5");
  EXPECT_EQ(line.mark, "✗");
  EXPECT_EQ(line.slip, "sign-not-changed");
  EXPECT_EQ(line.skills, "move-term");
  EXPECT_EQ(store.events[1].kind, progress::EventKind::Hint);
  EXPECT_EQ(store.events[1].slip, "sign-not-changed");
  EXPECT_EQ(store.events[2].kind, progress::EventKind::Solution);
  EXPECT_NE(store.events[2].text.find("س"), std::string::npos);
  EXPECT_EQ(store.events[2].skills, "move-term divide");
  EXPECT_EQ(store.record.mastery.at({"linear", "divide"}), Bar(session, "divide"));
}

TEST_F(ScriptedPupil, TheSentenceComesOnceWhenASkillIsMastered) {
  for (const auto& boxes : {std::vector<std::string>{"2", "3", "7"}, {"3", "1", "7"}}) {
    session.Begin(LinearExercise(boxes));
    session.Line(boxes[0] + "س=" + boxes[2] + "-" + boxes[1]);
    EXPECT_TRUE(session.NewlyMastered().empty());
  }
  session.Begin(LinearExercise({"4", "2", "10"}));
  session.Line("4س=10-2");
  ASSERT_EQ(session.NewlyMastered().size(), 1u);
  EXPECT_EQ(session.NewlyMastered()[0], "move-term");
  session.Line("4س=8");
  EXPECT_TRUE(session.NewlyMastered().empty());
}

TEST_F(ScriptedPupil, AFailingStoreLeavesPracticeGoingWithoutSaving) {
  store.failFrom = 1;
  session.Begin(LinearExercise({"2", "3", "7"}));
  session.Line("2س=7-3");
  EXPECT_TRUE(session.NotSaving().empty());
  session.Line("2س=4");
  EXPECT_EQ(session.NotSaving(), "القرص ممتلئ");
  EXPECT_EQ(session.Line("س=2").mark, check::Mark::Correct);
  EXPECT_TRUE(session.Finished());
  EXPECT_EQ(store.events.size(), 1u);
  EXPECT_NEAR(Bar(session, "divide"), 0.466667, 1e-5);
}

TEST(PairPractice, AClickWithinHalfASquarePlacesThePoint) {
  struct Click {
    double x, y;
    bool right;
  };
  const Click clicks[] = {{2, -3, true},    {2.5, -3.5, true}, {1.6, -2.6, true},
                          {2.6, -3, false}, {2, -2.4, false},  {-2, 3, false}};
  for (const auto& click : clicks) {
    SCOPED_TRACE(::testing::Message() << click.x << ", " << click.y);
    MemoryStore store;
    PracticeSession session(&store, "علي");
    session.Begin({sections::FindSection("pair"), 1, {"2", "-3"}, "quadrant-4"});
    EXPECT_EQ(session.Click(click.x, click.y), click.right);
    EXPECT_EQ(session.Finished(), click.right);
    ASSERT_EQ(store.events.size(), 1u);
    EXPECT_EQ(store.events[0].skills, "quadrant-4");
    EXPECT_EQ(store.events[0].mark, click.right ? "✓" : "✗");
  }
}

}  // namespace
}  // namespace zanbar::practice
