// SPDX-License-Identifier: GPL-3.0-or-later
// Every section's skills and evidence table, held to what the practice needs of them; and the
// checker's verdicts on typical lines named as the tables name them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "check/core/working_checker.h"
#include "practice/core/line_evidence.h"
#include "sections/common/core/exercise_set.h"
#include "sections/common/core/headless_section.h"
#include "sections/common/core/random.h"
#include "sections/common/core/skill_set.h"
#include "sections/section_table.h"

namespace zanbar::practice {
namespace {

// Checks that the sections' skill tables, their exercises and the practice's evidence names fit
// together, since they are tied by plain strings that the compiler cannot match. The first tests
// walk all sections: skill ids and levels, then evidence rows, then whether drawn exercises reach
// the skills. The last one runs typed lines through the checker and compares the evidence name
// LineEvidence gives. A new section is covered by the walks once it is in the section table, while
// its typical lines have to be added by hand.
constexpr int kDrawsPerLevel = 300;

TEST(SkillTables, EverySectionWithExercisesHasSkillsOfItsOwnLevels) {
  for (const auto& section : sections::AllSections()) {
    SCOPED_TRACE(std::string(section.command));
    // These stop the test at once because both are called further down, and calling an empty one
    // would fail without naming the section.
    ASSERT_TRUE(section.exercises);
    ASSERT_TRUE(section.skills);
    const auto& set = section.skills();
    ASSERT_FALSE(set.skills.empty());
    std::set<std::string_view> ids;
    for (const auto& skill : set.skills) {
      SCOPED_TRACE(std::string(skill.id));
      EXPECT_TRUE(ids.insert(skill.id).second) << "two skills of one id";
      EXPECT_FALSE(skill.name.empty());
      EXPECT_NE(sections::FindLevel(section.exercises(), skill.level), nullptr);
    }
  }
}

TEST(SkillTables, EveryRowNamesKnownEvidenceAndASkillOfItsSection) {
  // The names the practice can produce. A row with a name outside this list would sit in the table
  // and match no line.
  const auto known = EvidenceIds();
  for (const auto& section : sections::AllSections()) {
    const auto& set = section.skills();
    for (const auto& row : set.evidence) {
      SCOPED_TRACE(std::string(section.command) + ": " + std::string(row.evidence) + " → " +
                   std::string(row.skill));
      EXPECT_NE(std::find(known.begin(), known.end(), row.evidence), known.end());
      EXPECT_NE(sections::FindSkill(set, row.skill), nullptr);
    }
  }
}

// A skill no evidence moves, or no exercise practises, could never be mastered.
TEST(SkillTables, EverySkillIsMovedByEvidenceAndPractisedByExercisesFromItsLevel) {
  for (const auto& section : sections::AllSections()) {
    const auto& set = section.skills();
    std::set<std::string_view> practised;
    for (const auto& level : section.exercises().levels) {
      // A fixed seed, started again for each level, draws the same exercises on every run, so a
      // failure can be repeated.
      sections::Random random(7);
      for (int draw = 0; draw < kDrawsPerLevel; ++draw)
        for (const auto skill : set.practised(level.make(random)))
          if (sections::FindSkill(set, skill)->level <= level.number) practised.insert(skill);
    }
    for (const auto& skill : set.skills) {
      SCOPED_TRACE(std::string(section.command) + ": " + std::string(skill.id));
      EXPECT_TRUE(std::any_of(set.evidence.begin(), set.evidence.end(),
                              [&](const auto& row) { return row.skill == skill.id; }));
      EXPECT_TRUE(practised.count(skill.id));
    }
  }
}

// Earlier lines set the scene for the last. An empty evidence string means that the line says
// nothing about any skill.
struct LineCase {
  std::string_view section;
  std::vector<std::string> boxes, lines;  // the last line is the one named
  std::string_view evidence;
};

TEST(LineEvidence, NamesTheSlipOrTheKindOfRightLine) {
  const LineCase cases[] = {
      {"linear", {"2", "3", "7"}, {"2س=7+3"}, "sign-not-changed"},
      {"linear", {"2", "3", "7"}, {"2س=4", "س=4"}, "one-side-only"},
      {"linear", {"2", "3", "7"}, {"2س=7-3"}, "right.step"},
      {"linear", {"2", "3", "7"}, {"2س=4", "س=2"}, "right.answer"},
      {"linear", {"2", "3", "7"}, {"2×2+3=7"}, "right.check"},
      {"linear", {"2", "3", "7"}, {"لاحظ أن"}, ""},  // a remark
      {"linear", {"2", "3", "7"}, {"س=@"}, ""},      // cannot be read
      {"linear2", {"2", "1", "5", "1"}, {"بفرض أن س=1"}, "right.assumption"},
      {"linear2", {"2", "1", "5", "1"}, {"ص=5-2س"}, "right.isolated"},
      {"system", {"1", "1", "3", "1", "-1", "1"}, {"2س=4"}, "right.step"},
      {"system", {"1", "1", "3", "1", "-1", "1"}, {"2س+2ص=6"}, "right.two-unknowns"},
      {"quadratic", {"1", "-5", "6"}, {"(س-2)(س-3)=0"}, "right.factored"},
      {"quadratic", {"1", "-5", "6"}, {"المميز = 25 - 24 = 1"}, "right.named"},
      {"quadratic", {"1", "0", "4"}, {"مجموعة الحل = ∅"}, "right.empty-set"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(std::string(one.section) + ": " + one.lines.back());
    const auto problem = sections::CheckProblemOf(*sections::FindSection(one.section), one.boxes);
    ASSERT_TRUE(problem.error.empty()) << problem.error;
    check::WorkingChecker checker(problem);
    check::Verdict verdict;
    // The checker judges a line against those before it, so all are fed in order and the last
    // verdict is kept. For 2س+3=7, the line س=4 is one-side-only because 2س=4 came first.
    for (const auto& line : one.lines) verdict = checker.CheckNext(line);
    EXPECT_EQ(LineEvidence(one.lines.back(), verdict), one.evidence)
        << check::MarkSymbol(verdict.mark) << " " << verdict.reason;
  }
}

}  // namespace
}  // namespace zanbar::practice
