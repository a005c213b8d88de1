// SPDX-License-Identifier: GPL-3.0-or-later
// The schools' notations, family by family: each read as what it means, and a notation the
// checker does not know refused with a hint that is true.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/core/verdict.h"
#include "check/tests/section_working.h"

namespace zanbar::check {
namespace {

using Lines = std::vector<std::string>;

struct NotationCase {
  const char* family;
  std::string_view section;
  Lines boxes;
  Lines lines;
  std::vector<Mark> marks;
  bool reached;
};

constexpr Mark R = Mark::Correct, W = Mark::Wrong, U = Mark::Unreadable;

TEST(Notation, EachSchoolsNotationIsReadAsItMeans) {
  using testing::kLinear, testing::kLinear2, testing::kQuadratic, testing::kSystem;
  const NotationCase cases[] = {
      // The solution set, named in every school's way, with "=" or ":".
      {"set names", kQuadratic, {"1", "-5", "6"}, {"م.ح = {2، 3}"}, {R}, true},
      {"set names", kQuadratic, {"1", "-5", "6"}, {"م ح : {3، 2}"}, {R}, true},
      {"set names", kQuadratic, {"1", "-5", "6"}, {"ح = {٢ ، ٣}"}, {R}, true},
      {"set names", kQuadratic, {"1", "-5", "6"}, {"ح.م = {2، 3}"}, {R}, true},
      {"set names", kQuadratic, {"1", "-5", "6"}, {"S = {2 ; 3}"}, {R}, true},
      {"set names", kQuadratic, {"1", "-5", "6"}, {"مجموعة الحل: {2، 3}"}, {R}, true},
      {"set names", kQuadratic, {"1", "-5", "6"}, {"x ∈ {2, 3}"}, {R}, true},
      {"set names", kQuadratic, {"1", "-5", "6"}, {"S = {2 ; 4}"}, {W}, false},
      {"set names", kQuadratic, {"1", "0", "4"}, {"S = ∅"}, {R}, true},
      {"set names", kQuadratic, {"1", "0", "4"}, {"S = Ø"}, {R}, true},
      {"set names", kSystem, {"2", "1", "5", "1", "-1", "1"}, {"(x ; y) = (2 ; 1)"}, {R}, true},
      // "S" alone is no set in "L.H.S".
      {"sides named",
       kLinear,
       {"2", "3", "7"},
       {"س=2", "L.H.S = 2(2) + 3 = 7 = R.H.S"},
       {R, R},
       true},
      // Connectives and sentence words between two steps; the first wrong one decides.
      {"connectives",
       kLinear,
       {"2", "3", "7"},
       {"∵ 2س + 3 = 7", "∴ 2س = 4", "∴ س = 2"},
       {R, R, R},
       true},
      {"connectives", kLinear, {"2", "3", "7"}, {"2س = 4 ⇐ س = 2"}, {R}, true},
      {"connectives", kLinear, {"2", "3", "7"}, {"2x = 4 => x = 2"}, {R}, true},
      {"connectives", kLinear, {"2", "3", "7"}, {"2x = 4 ⇒ x = 3"}, {W}, false},
      {"connectives", kLinear, {"2", "3", "7"}, {"2س = 4 ومنه س = 2"}, {R}, true},
      {"connectives", kLinear, {"2", "3", "7"}, {"إذن 2س = 4 بالتالي س = 2"}, {R}, true},
      {"connectives", kLinear, {"2", "3", "7"}, {"2x = 4 donc x = 2"}, {R}, true},
      {"connectives", kQuadratic, {"1", "-5", "6"}, {"x = 2 or x = 3"}, {R}, true},
      {"connectives", kQuadratic, {"1", "-5", "6"}, {"x = 2 ou x = 3"}, {R}, true},
      {"connectives", kQuadratic, {"1", "-5", "6"}, {"x' = 2 et x'' = 3"}, {R}, true},
      {"connectives", kQuadratic, {"1", "-5", "6"}, {"س = 2 أو 3"}, {R}, true},
      {"connectives",
       kLinear2,
       {"2", "2", "10", "3"},
       {"let x = 3", "2y = 4", "(3, 2)"},
       {R, R, R},
       true},
      {"connectives", kLinear2, {"2", "2", "10", "3"}, {"on pose x = 3", "y = 2"}, {R, R}, true},
      // The decimal comma, where nothing else in the working separates with a tight comma.
      {"decimal comma", kLinear, {"2", "0", "5"}, {"x = 2,5"}, {R}, true},
      {"decimal comma",
       kQuadratic,
       {"1", "3", "1"},
       {"a = 1 , b = 3 , c = 1", "x ≈ -0,38 ou x ≈ -2,62"},
       {R, Mark::Rounded},
       true},
      {"decimal comma", kQuadratic, {"1", "-5", "6"}, {"S = {2,3}"}, {R}, true},
      // After "(2,5)" has separated with a tight comma, "2,5" is two numbers, not a decimal.
      {"decimal comma", kLinear, {"2", "0", "5"}, {"(2,5)", "x = 2,5"}, {W, U}, false},
      // The stretching stroke, and Latin letters beside Arabic ones.
      {"tatweel",
       kQuadratic,
       {"1", "-5", "6"},
       {"المميـــز = ب² - 4أجـ = 25 - 24 = 1"},
       {R},
       false},
      {"latin letters", kSystem, {"2", "1", "5", "1", "-1", "1"}, {"x = 2 و ص = 1"}, {R}, true},
      {"formula in letters",
       kQuadratic,
       {"1", "-5", "6"},
       {"Δ = b² - 4ac = 25 - 24 = 1", "x1 = (-b - √Δ)/2a = (5 - 1)/2 = 2", "x2 = (5 + 1)/2 = 3"},
       {R, R, R},
       true},
      // A check introduced by its words puts a value in; it gives no answer and takes none away.
      {"check lines",
       kQuadratic,
       {"1", "-5", "6"},
       {"س = 2 أو س = 3", "عند س = 2: 4 - 10 + 6 = 0"},
       {R, R},
       true},
      {"check lines",
       kQuadratic,
       {"1", "-5", "6"},
       {"بالتعويض عن س = 4: 16 - 20 + 6 = 2"},
       {W},
       false},
      {"check lines",
       kLinear,
       {"2", "3", "7"},
       {"س = 2", "vérification : pour x = 2 : 2×2 + 3 = 7 ✓"},
       {R, R},
       true},
      {"check lines", kLinear, {"2", "3", "7"}, {"س = 2", "التحقق: 2 x 2 + 3 = 7"}, {R, R}, true},
      {"dividing colon", kLinear, {"4", "0", "8"}, {"س = 8 : 4 = 2"}, {R}, true},
      // Labels and comments beside the equations.
      {"labels",
       kSystem,
       {"2", "1", "5", "1", "-1", "1"},
       {"2x + y = 5 (E1)", "x - y = 1 (E2)", "E1 + E2 : 3x = 6", "x = 2", "y = 1"},
       {R, R, R, R, R},
       true},
      {"comments", kLinear, {"2", "3", "7"}, {"2س = 4 (بطرح 3 من الطرفين)", "س = 2"}, {R, R}, true},
      // A letter the checker does not know is refused, and the hint says what is true.
      {"unknown notation", kLinear, {"2", "3", "7"}, {"2ع + 3 = 7"}, {U}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + ": " + c.lines.back());
    const auto report = testing::CheckSectionWorking(c.section, c.boxes, c.lines);
    ASSERT_EQ(report.verdicts.size(), c.marks.size());
    for (size_t i = 0; i < c.marks.size(); ++i) {
      SCOPED_TRACE(c.lines[i]);
      EXPECT_EQ(MarkSymbol(report.verdicts[i].mark), MarkSymbol(c.marks[i]))
          << report.verdicts[i].reason;
    }
    EXPECT_EQ(report.finished, c.reached);
  }
}

// A notation refused is told truly: where, and what the line's unknowns are; never that a set's
// name should be an unknown.
TEST(Notation, ARefusalsHintIsTrue) {
  const auto report =
      testing::CheckSectionWorking(testing::kLinear, {"2", "3", "7"}, {"2ع + 3 = 7"});
  EXPECT_EQ(report.verdicts[0].reason, "لا يمكن قراءة هذا السطر (عند الحرف 2): المجهول س وليس ع");
  const auto set =
      testing::CheckSectionWorking(testing::kQuadratic, {"1", "-5", "6"}, {"ح = {2، 3}"});
  EXPECT_EQ(set.verdicts[0].mark, Mark::Correct);
}

}  // namespace
}  // namespace zanbar::check
