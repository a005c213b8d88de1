// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "check/core/working_checker.h"
#include "check/tests/section_working.h"
#include "check/tests/solution_fixtures.h"

namespace zanbar::check {
namespace {

using Lines = std::vector<std::string>;

// X() and Y() give the bare unknowns, so each case below builds its sides by scaling and adding:
// 3x+1 is X().Scaled(3) plus the constant 1.
Poly X() { return Poly::Variable(Unknown::X); }
Poly Y() { return Poly::Variable(Unknown::Y); }

// The result is all or nothing: one blank or unreadable box among the first count boxes gives
// nullopt, and so do too few boxes. Boxes past count have no effect, so {"2", " ", "x"} with count
// 1 still gives 2. Outer spaces are dropped and decimals become exact fractions, " -2.50 " being
// -5/2.
TEST(ReadBoxValues, ExactValuesOrNone) {
  const struct {
    const char* name;
    Lines boxes;
    size_t count;
    std::optional<std::vector<Rational>> values;
  } cases[] = {
      {"decimals exactly", {"0.1", " -2.50 ", "3"}, 3, std::vector<Rational>{{1, 10}, {-5, 2}, 3}},
      {"what the section accepts", {"1e2"}, 1, std::vector<Rational>{100}},
      {"only the first boxes", {"2", " ", "x"}, 1, std::vector<Rational>{2}},
      {"a blank box", {"2", " ", "3"}, 3, std::nullopt},
      {"not a number", {"2", "x"}, 2, std::nullopt},
      {"an empty box", {"", "1"}, 2, std::nullopt},
      {"fewer boxes than asked", {"2", "3"}, 3, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadBoxValues(c.boxes, c.count), c.values);
  }
}

// The section's assumed x reaches the judge: "بفرض أن س =1.2" stands for the box's 1.25 and
// the working goes on from 1.25, as in the section; without it the same lines go wrong.
TEST(EquationInXY, AnAssumedXJudgesAsTheSectionDoes) {
  const auto& fixtures = testing::SolutionFixtures();
  const auto fixture =
      std::find_if(fixtures.begin(), fixtures.end(), [](const testing::SolutionFixture& candidate) {
        return std::string(candidate.name) == "linear2 2 -2 5 1.25";
      });
  // The fixture is found by its exact name; a renamed one stops the test here, before the end
  // iterator is dereferenced.
  ASSERT_NE(fixture, fixtures.end());
  // The equation is 2x-2y=5. With x=5/4 it becomes 2.5-2y=5, so y=-5/4.
  const Poly left = X().Scaled(2) + Y().Scaled(-2), right(Rational(5));
  const auto assumed = CheckWorking(EquationInXY(left, right, Rational(5, 4)), fixture->lines);
  const auto section =
      testing::CheckSectionWorking(testing::kLinear2, fixture->boxes, fixture->lines);
  // The loop indexes both reports with one counter, so a difference in length has to stop the test
  // first.
  ASSERT_EQ(assumed.verdicts.size(), section.verdicts.size());
  for (size_t i = 0; i < assumed.verdicts.size(); ++i) {
    SCOPED_TRACE(fixture->lines[i]);
    EXPECT_EQ(MarkSymbol(assumed.verdicts[i].mark), MarkSymbol(section.verdicts[i].mark));
    EXPECT_EQ(assumed.verdicts[i].reason, section.verdicts[i].reason);
  }
  auto anyWrong = [](const CheckReport& report) {
    return std::any_of(report.verdicts.begin(), report.verdicts.end(),
                       [](const Verdict& verdict) { return verdict.mark == Mark::Wrong; });
  };
  EXPECT_FALSE(anyWrong(assumed));
  EXPECT_TRUE(assumed.finished);
  // Only the assumed x differs from the first call, so a wrong line here shows that the value
  // given to EquationInXY is what made the working pass.
  EXPECT_TRUE(anyWrong(CheckWorking(EquationInXY(left, right, std::nullopt), fixture->lines)));
}

// A judge remembers the working's last correct line and its assumption; checking the same
// problem again starts from nothing.
TEST(CheckWorking, EachCheckOfAProblemStartsAfresh) {
  const struct {
    const char* name;
    Problem problem;
    Lines before;
    std::string line;
    const char* reason;
  } cases[] = {
      {"one unknown: against the equation, not the earlier 3س=6",
       EquationInX(X().Scaled(3) + Poly(Rational(1)), Poly(Rational(7))),
       {"3س=6"},
       "س=6",
       "بالتعويض عن س=6 في المعادلة يكون الطرف الأيمن 19 والطرف الأيسر 7، وهما غير متساويين"},
      {"two unknowns: no assumption made",
       EquationInXY(X().Scaled(2) + Y().Scaled(2), Poly(Rational(10)), std::nullopt),
       {"بفرض أن س=3"},
       "6+2ص=10",
       "هذا السطر ليس المعادلة نفسها ولا ينتج منها بضرب طرفيها في عدد واحد"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both calls take the same Problem object, so anything kept from this one would show in the
    // next. After 3x=6, a remembered line would be compared with x=6 in place of 3x+1=7, where
    // 3·6+1=19. A remembered x=3 would turn 2x+2y=10 into 6+2y=10 and make that line right.
    ASSERT_EQ(CheckWorking(c.problem, c.before).verdicts.size(), c.before.size());
    const auto report = CheckWorking(c.problem, {c.line});
    ASSERT_EQ(report.verdicts.size(), 1u);
    EXPECT_EQ(MarkSymbol(report.verdicts[0].mark), MarkSymbol(Mark::Wrong));
    EXPECT_EQ(report.verdicts[0].reason, c.reason);
  }
}

}  // namespace
}  // namespace zanbar::check
