// SPDX-License-Identifier: GPL-3.0-or-later
// The named slips: the table itself, each slip told where it happens, and its hint's stages.
#include "check/core/slip_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "check/tests/section_working.h"

namespace zanbar::check {
namespace {

using Lines = std::vector<std::string>;

// Its keys are what is stored under them: they stay as they are.
TEST(SlipTable, EveryRowIsNamedOnceAndSaysEverything) {
  const std::vector<std::string_view> keys = {"sign-not-changed",
                                              "one-side-only",
                                              "subtracted-coefficient",
                                              "denominator-not-distributed",
                                              "formula-minus-b",
                                              "formula-two-a",
                                              "discriminant-sign",
                                              "square-completed-one-side",
                                              "equation-one-side",
                                              "pair-order",
                                              "lost-root",
                                              "plus-minus-forgotten",
                                              "divided-by-unknown",
                                              "wrong-substitution",
                                              "other-fixed-value",
                                              "arithmetic",
                                              "carried-error"};
  std::set<SlipId> ids;
  std::vector<std::string_view> found;
  for (const SlipRow& row : SlipTable()) {
    SCOPED_TRACE(std::string(row.key));
    EXPECT_TRUE(ids.insert(row.id).second);
    EXPECT_EQ(&SlipOf(row.id), &row);
    found.push_back(row.key);
    EXPECT_FALSE(row.detection.empty());
    // The teacher's lists name a slip by its title alone: it is Arabic and fills in nothing.
    EXPECT_FALSE(row.title.empty());
    EXPECT_EQ(row.title.find('{'), std::string_view::npos);
    EXPECT_GE(static_cast<unsigned char>(row.title.front()), 0xD8u);
    EXPECT_FALSE(row.reason.empty());
    EXPECT_FALSE(row.rule.empty());
    EXPECT_FALSE(row.where.empty());
  }
  EXPECT_EQ(found, keys);
}

struct SlipCase {
  const char* name;
  std::string_view section;
  Lines boxes;
  Lines lines;  // the last one makes the slip
  SlipId slip;
};

// Each slip teachers see every day, told on the line where it happens, with a hint in three
// stages: the rule, where in words (never the pupil's line again), and a line to write that is
// never the answer itself.
TEST(SlipTable, EachSlipIsToldWhereItHappens) {
  using testing::kLinear, testing::kLinear2, testing::kQuadratic, testing::kSystem;
  const SlipCase cases[] = {
      {"a term moved without its sign",
       kLinear,
       {"3", "1", "7"},
       {"3س = 7 + 1"},
       SlipId::SignNotChanged},
      {"one side divided", kLinear, {"3", "1", "7"}, {"3س = 6", "س = 6"}, SlipId::OneSideOnly},
      {"the coefficient subtracted",
       kLinear,
       {"3", "0", "12"},
       {"3س = 12", "س = 9"},
       SlipId::SubtractedCoefficient},
      {"a denominator cleared on some terms",
       kLinear,
       {"0.5", "14", "11"},
       {"س/2 + 14 = 11", "س + 14 = 22"},
       SlipId::DenominatorNotDistributed},
      {"b for -b in the formula",
       kQuadratic,
       {"1", "-5", "6"},
       {"المميز = 1", "س = (-5 + 1)/2"},
       SlipId::FormulaMinusB},
      {"a for 2a in the formula",
       kQuadratic,
       {"1", "-5", "6"},
       {"المميز = 1", "س = (5 + 1)/1"},
       SlipId::FormulaTwoA},
      {"the discriminant's sign",
       kQuadratic,
       {"1", "-5", "6"},
       {"المميز = 25 + 24 = 49"},
       SlipId::DiscriminantSign},
      {"a square completed on one side",
       kQuadratic,
       {"1", "6", "-7"},
       {"س² + 6س = 7", "س² + 6س + 9 = 7"},
       SlipId::SquareCompletedOneSide},
      {"the second equation multiplied on one side",
       kSystem,
       {"1", "1", "4", "2", "-1", "2"},
       {"4س - 2ص = 2"},
       SlipId::SecondEquationOneSide},
      {"a pair in the wrong order",
       kSystem,
       {"2", "3", "13", "-2", "1", "-1"},
       {"(3، 2)"},
       SlipId::PairOrder},
      {"another x put in",
       kLinear2,
       {"2", "2", "10", "3"},
       {"بفرض أن س = 3", "2×2 + 2ص = 10"},
       SlipId::WrongSubstitution},
      {"an x the exercise does not fix",
       kLinear2,
       {"2", "2", "10", "3"},
       {"بفرض أن س = 1"},
       SlipId::OtherFixedValue},
      {"arithmetic", kLinear, {"2", "3", "7"}, {"2س = 7 - 3 = 5"}, SlipId::ArithmeticSlip},
      {"an error carried forward",
       kLinear,
       {"2", "3", "7"},
       {"2س = 7 + 3", "2س = 10"},
       SlipId::CarriedError},
      {"the roots of a wrong discriminant",
       kQuadratic,
       {"1", "-5", "6"},
       {"المميز = 49", "س = (5 + 7)/2"},
       SlipId::CarriedError},
      {"a set missing a root", kQuadratic, {"1", "-5", "6"}, {"{3}"}, SlipId::LostRoot},
      {"a set missing the negative root",
       kQuadratic,
       {"1", "0", "-9"},
       {"{3}"},
       SlipId::PlusMinusForgotten},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto report = testing::CheckSectionWorking(c.section, c.boxes, c.lines);
    ASSERT_EQ(report.verdicts.size(), c.lines.size());
    const Verdict& verdict = report.verdicts.back();
    ASSERT_EQ(verdict.mark, Mark::Wrong) << verdict.reason;
    ASSERT_TRUE(verdict.slip.has_value()) << verdict.reason;
    EXPECT_EQ(SlipOf(*verdict.slip).key, SlipOf(c.slip).key) << verdict.reason;
    EXPECT_EQ(verdict.reason.find('{'), std::string::npos);
    EXPECT_FALSE(HintFor(report, 1).empty());
    EXPECT_FALSE(HintFor(report, 2).empty());
    EXPECT_EQ(HintFor(report, 2).find(c.lines.back()), std::string::npos);
    const auto corrected = HintFor(report, 3);
    if (corrected.empty()) continue;
    // The corrected line, written by the pupil, would not yet be the answer.
    const std::string line = corrected.substr(corrected.find(": ") + 2);
    EXPECT_FALSE(testing::CheckSectionWorking(c.section, c.boxes, {line}).finished) << line;
  }
}

// A line that divided by the unknown is true; the note says what it lost, and so does the
// closing line when the working ends without it.
TEST(SlipTable, DividingByTheUnknownIsNamedBesideATrueLine) {
  const auto report =
      testing::CheckSectionWorking(testing::kQuadratic, {"1", "-4", "0"}, {"س² = 4س", "س = 4"});
  ASSERT_EQ(report.verdicts.size(), 2u);
  EXPECT_EQ(report.verdicts[1].mark, Mark::Correct);
  ASSERT_TRUE(report.verdicts[1].slip.has_value());
  EXPECT_EQ(*report.verdicts[1].slip, SlipId::DividedByUnknown);
  EXPECT_EQ(report.verdicts[1].note, "لا يجوز القسمة على س لأنها قد تساوي صفرا: ضاع الحل س=0");
  EXPECT_FALSE(report.finished);
}

}  // namespace
}  // namespace zanbar::check
