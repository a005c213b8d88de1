// SPDX-License-Identifier: GPL-3.0-or-later
// Pupils' workings as a teacher marks them, line by line, in all four sections and in the
// notations pupils use; the checker must mark them alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/core/verdict.h"
#include "check/tests/section_working.h"

namespace zanbar::check {
namespace {

using Lines = std::vector<std::string>;

// Holds a table of workings with the mark expected for each line, and runs the checker over it
// twice: once comparing the marks and the finished flag row by row, once counting Wrong marks over
// the whole table as precision and recall. Two further tests bring their own inputs, for the exact
// wording of reasons and for the stages of hints. They go through CheckSectionWorking with a
// section's command word and box texts. No test changes anything another one reads, so they can
// run in any order.
struct MarkedLine {
  std::string line;
  Mark mark;
};

// One row of the table. Its lines are checked together and their order matters: a later line can
// be judged by an earlier one, as 2س=10 is wrong for 2س+3=7 because it follows the slip 2س=7+3.
struct Working {
  // Goes only into the name that a failing row prints; the checker does not see it.
  const char* family;
  // A view, not a copy, so it must refer to text that outlives the row; the rows use the section
  // constants.
  std::string_view section;
  // The coefficients as typed text, in the order the section expects them, so "0.1" reaches the
  // checker as a decimal string and not as a double.
  Lines boxes;
  std::vector<MarkedLine> lines;
  // Not the same as having right marks. A false check line after س=2 leaves this true, and two
  // right rearrangements of a quadratic that never name a root leave it false.
  bool reached;  // the teacher would say the answer is reached
};

// A is an accepted mark: a rounded answer can finish a working, as س≈0 does for 3س=1. N is for
// words that carry no mathematics to judge. U is kept apart from W, so an unreadable line does not
// count as an error in the precision and recall test.
constexpr Mark R = Mark::Correct, A = Mark::Rounded, N = Mark::Remark, W = Mark::Wrong,
               U = Mark::Unreadable;

const std::vector<Working>& Workings() {
  using testing::kLinear, testing::kLinear2, testing::kQuadratic, testing::kSystem;
  static const std::vector<Working> workings = {
      // Notation: Latin letters, powers, Arabic-Indic digits and decimal separator, ±, √.
      {"notation", kLinear, {"2", "3", "7"}, {{"2x+3=7", R}, {"2x=4", R}, {"x=2", R}}, true},
      {"notation", kLinear, {"2", "3", "7"}, {{"٢س+٣=٧", R}, {"٢س=٤", R}, {"س=٢", R}}, true},
      {"notation", kLinear, {"4", "0", "1"}, {{"س=٠٫٢٥", R}}, true},
      {"notation", kLinear, {"2", "0", "5"}, {{"س = 2 1/2", R}}, true},
      {"notation", kLinear, {"2", "0", "5"}, {{"س = 2 1/3", W}}, false},
      {"notation",
       kQuadratic,
       {"1", "-5", "6"},
       {{"x^2-5x+6=0", R}, {"س²-5س=-6", R}, {"(س-2)(س-3)=0", R}, {"س=2 أو س=3", R}},
       true},
      {"notation", kQuadratic, {"1", "-5", "6"}, {{"س^3=8", U}}, false},
      {"notation", kQuadratic, {"1", "0", "-9"}, {{"س²=9", R}, {"س=±3", R}}, true},
      // One root alone is true; the working is not finished without the other.
      {"notation", kQuadratic, {"1", "0", "-9"}, {{"س²=9", R}, {"س=3", R}}, false},
      {"notation",
       kQuadratic,
       {"1", "-3", "1"},
       {{"س = (3 ± √5)/2", R}, {"س ≈ 2.62 أو س ≈ 0.38", A}},
       true},
      // "≈" says the pupil rounded, to units too; "=" never does.
      {"rounded", kQuadratic, {"1", "-3", "1"}, {{"س ≈ 3 أو س ≈ 0", A}}, true},
      {"rounded", kQuadratic, {"1", "-3", "1"}, {{"س ≈ 3 أو س ≈ 1", W}}, false},
      {"rounded", kQuadratic, {"1", "-3", "1"}, {{"س = 3 أو س = 0", W}}, false},
      {"rounded", kLinear, {"3", "0", "1"}, {{"3س=1", R}, {"س≈0", A}}, true},
      {"rounded", kLinear, {"3", "0", "1"}, {{"3س=1", R}, {"س=0", W}}, false},
      {"rounded", kQuadratic, {"1", "0", "-5"}, {{"س²=5", R}, {"س=±√5", R}, {"√5≈2", A}}, true},
      {"notation", kQuadratic, {"1", "-3", "1"}, {{"س = (3 + √5)/2", R}}, false},
      {"notation", kQuadratic, {"1", "-3", "1"}, {{"س = (3 ± √6)/2", W}}, false},
      {"notation",
       kQuadratic,
       {"1", "-5", "6"},
       {{"س = (5 ± √(25-24))/2", R}, {"س = (5±1)/2", R}, {"س=3 أو س=2", R}},
       true},
      {"notation", kLinear, {"3", "1", "7"}, {{"3ع+1=7", U}, {"ع=2", U}, {"س=2", R}}, true},
      {"notation", kSystem, {"1", "1", "3", "1", "-1", "1"}, {{"x=2, y=1", R}}, true},
      // Check lines: true arithmetic is right; false arithmetic is wrong.
      {"check line",
       kLinear,
       {"2", "3", "7"},
       {{"2س=4", R}, {"س=2", R}, {"التحقق: 2×2+3=7", R}},
       true},
      {"check line", kLinear, {"2", "3", "7"}, {{"س=2", R}, {"التحقق: 2×2+3=8", W}}, true},
      {"check line",
       kQuadratic,
       {"1", "-5", "6"},
       {{"س=2 أو س=3", R}, {"التحقق: 2^2 - 5×2 + 6 = 0", R}, {"3² - 5×3 + 6 = 0", R}},
       true},
      {"check line",
       kSystem,
       {"2", "1", "5", "1", "-1", "1"},
       {{"(2، 1)", R}, {"التحقق: 2×2+1=5", R}, {"2-1=1", R}},
       true},
      {"check line",
       kLinear2,
       {"2", "2", "10", "3"},
       {{"بفرض أن س=3", R}, {"ص=2", R}, {"التحقق: 2×3+2×2=10", R}},
       true},
      // Chains: the arithmetic of each link, and the answer at the chain's end.
      {"chain", kLinear, {"2", "0", "4"}, {{"س=4/2=2", R}}, true},
      {"chain", kLinear, {"4", "0", "8"}, {{"س = 8 ÷ 4 = 2", R}}, true},
      {"chain", kLinear, {"2", "3", "7"}, {{"2س=7-3=5", W}}, false},
      {"chain", kLinear, {"2", "3", "7"}, {{"2س=7-3=4", R}, {"س=4÷2=2", R}}, true},
      {"chain", kLinear, {"3", "0", "7"}, {{"س=7/3=2.33", A}}, true},
      {"chain", kLinear, {"2", "0", "4"}, {{"س=4/2", R}}, false},
      {"chain", kLinear, {"3", "0", "1"}, {{"س=1/3", R}}, true},
      // Equation labels.
      {"labels",
       kSystem,
       {"2", "1", "5", "1", "-1", "1"},
       {{"2س+ص=5 ....(1)", R},
        {"س-ص=1 ....(2)", R},
        {"من (2): س = 1 + ص", R},
        {"بالتعويض في (1): 2(1+ص)+ص=5", R},
        {"3ص=3", R},
        {"ص=1", R},
        {"س=1+1=2", R}},
       true},
      {"labels",
       kSystem,
       {"2", "1", "5", "1", "-1", "1"},
       {{"(1)  2س+ص=5", R},
        {"(2)  س-ص=1", R},
        {"بالجمع: 3س=6 -------(3)", R},
        {"س=2", R},
        {"ص=1", R}},
       true},
      {"labels",
       kSystem,
       {"2", "1", "5", "1", "-1", "1"},
       {{"2س+ص=5 ....(1)", R}, {"3س=7", W}},
       false},
      // Roots named by subscripts, and "س2" that is x².
      {"subscripts", kQuadratic, {"1", "-5", "6"}, {{"س1 = 2 ، س2 = 3", R}}, true},
      {"subscripts", kQuadratic, {"1", "-5", "6"}, {{"س1 = 2", R}, {"س2 = 3", R}}, true},
      {"subscripts", kQuadratic, {"1", "-5", "6"}, {{"س₁=2 ، س₂=3", R}}, true},
      {"subscripts", kQuadratic, {"1", "-5", "6"}, {{"س1 = 2", R}, {"س2 = 4", W}}, false},
      {"subscripts", kQuadratic, {"1", "0", "-9"}, {{"س2=9", R}, {"س=3 أو س=-3", R}}, true},
      {"subscripts",
       kQuadratic,
       {"1", "-5", "6"},
       {{"س2 - 5س + 6 = 0", R}, {"س2 = 5س - 6", R}},
       false},
      // Branches: "إما ... أو ...", a line each.
      {"branches",
       kQuadratic,
       {"1", "-5", "6"},
       {{"(س-2)(س-3)=0", R}, {"إما س-2=0 ومنها س=2", R}, {"أو س-3=0 ومنها س=3", R}},
       true},
      {"branches",
       kQuadratic,
       {"1", "-5", "6"},
       {{"(س-2)(س-3)=0", R}, {"إما س=2", R}, {"أو س=4", W}},
       false},
      // The assumption of the two-unknown section in pupils' words.
      {"assumption",
       kLinear2,
       {"2", "2", "10", "3"},
       {{"بفرض س=3", R}, {"6+2ص=10", R}, {"ص=2", R}},
       true},
      {"assumption", kLinear2, {"2", "2", "10", "1"}, {{"نفرض أن س=1", R}, {"ص=4", R}}, true},
      {"assumption", kLinear2, {"2", "2", "10", "0"}, {{"افرض س=0", R}, {"ص=5", R}}, true},
      {"assumption", kLinear2, {"2", "2", "10", "3"}, {{"لتكن س=3", R}, {"ص=2", R}}, true},
      {"assumption", kLinear2, {"2", "2", "10", "2"}, {{"عندما س=2", R}, {"ص=3", R}}, true},
      // The exercise fixes x: another x is another point, however it is introduced.
      {"assumption", kLinear2, {"2", "2", "10", "3"}, {{"نفرض أن س=1", W}, {"ص=4", W}}, false},
      {"assumption", kLinear2, {"2", "2", "10", "3"}, {{"س = 3", R}, {"6 + 2ص = 10", R}}, false},
      {"assumption",
       kLinear2,
       {"2", "2", "10", "3"},
       {{"let x = 3", R}, {"2y = 4", R}, {"(3, 2)", R}},
       true},
      {"assumption",
       kLinear2,
       {"2", "2", "10", "3"},
       {{"إذا كانت س=3", R}, {"2ص=4", R}, {"ص=2", R}},
       true},
      {"assumption", kLinear2, {"2", "2", "10", "3"}, {{"بوضع س=3", R}, {"ص=3", W}}, false},
      {"assumption",
       kLinear2,
       {"2", "2", "10", "3"},
       {{"بالتعويض عن س=3", R}, {"2ص=4", R}, {"(3، 2)", R}},
       true},
      {"assumption", kLinear2, {"2", "0", "5", "1"}, {{"بفرض س=1", W}, {"بفرض ص=7", R}}, false},
      // Roots separated by a comma or "أو"; a system's answer by a space or over two lines.
      {"comma roots", kQuadratic, {"1", "-5", "6"}, {{"س=2، س=3", R}}, true},
      {"comma roots", kQuadratic, {"1", "-5", "6"}, {{"س=2 أو س=3", R}}, true},
      {"comma roots", kQuadratic, {"1", "-5", "6"}, {{"س=2، س=4", W}}, false},
      {"comma roots", kQuadratic, {"1", "-5", "6"}, {{"{2، 3}", R}}, true},
      {"comma roots", kSystem, {"1", "1", "3", "1", "-1", "1"}, {{"س=2 ص=1", R}}, true},
      {"comma roots", kSystem, {"1", "1", "3", "1", "-1", "1"}, {{"س=2، ص=1", R}}, true},
      {"comma roots", kSystem, {"1", "1", "3", "1", "-1", "1"}, {{"س=2", R}, {"ص=1", R}}, true},
      {"comma roots", kSystem, {"1", "1", "3", "1", "-1", "1"}, {{"س=2", R}, {"ص=2", W}}, false},
      // Numbers of the question are exact; rounding is for the pupil's own numbers.
      {"exact coefficients", kLinear, {"0.1", "0", "1"}, {{"0.1س=1.4", W}}, false},
      {"exact coefficients", kLinear, {"0.1", "0", "1"}, {{"0.1س=1", R}, {"س=10", R}}, true},
      {"exact coefficients",
       kLinear,
       {"0.5", "0.25", "3"},
       {{"0.5س=3-0.25", R}, {"0.5س=2.75", R}, {"س=5.5", R}},
       true},
      {"exact coefficients", kLinear, {"0.5", "0.25", "3"}, {{"0.5س=3.25", W}}, false},
      {"exact coefficients", kLinear, {"3", "1", "2"}, {{"3س=1", R}, {"س=0.33", A}}, true},
      {"exact coefficients", kLinear, {"3", "1", "2"}, {{"س=0.4", W}}, false},
      // No real roots: the empty set is the answer; a line must keep the complex roots too.
      {"no real roots", kQuadratic, {"1", "1", "1"}, {{"0=1", W}}, false},
      {"no real roots", kQuadratic, {"1", "1", "1"}, {{"س2+1=0", W}}, false},
      {"no real roots", kQuadratic, {"1", "1", "1"}, {{"مجموعة خالية", R}}, true},
      {"no real roots",
       kQuadratic,
       {"1", "1", "1"},
       {{"المميز = 1 - 4 = -3", R}, {"لا يوجد حل حقيقي", R}},
       true},
      {"no real roots", kQuadratic, {"1", "1", "1"}, {{"Δ = 1 + 4 = 5", W}}, false},
      {"no real roots", kQuadratic, {"1", "1", "1"}, {{"مجموعة الحل = ∅", R}}, true},
      {"no real roots", kQuadratic, {"1", "1", "1"}, {{"(س+0.5)²=-0.75", R}, {"∅", R}}, true},
      {"no real roots", kQuadratic, {"1", "-5", "6"}, {{"لا يوجد حل", W}}, false},
      {"no real roots", kQuadratic, {"1", "1", "1"}, {{"س = (-1 ± √-3)/2", W}}, false},
      // A named value: the discriminant and the coefficients are judged where they are written.
      {"named value",
       kQuadratic,
       {"1", "-5", "6"},
       {{"أ=1 ، ب=-5 ، ج=6", R}, {"المميز = 25 - 24 = 1", R}, {"س=(5±1)/2", R}, {"س=3 أو س=2", R}},
       true},
      {"named value", kQuadratic, {"1", "-5", "6"}, {{"المميز = 25 + 24 = 49", W}}, false},
      {"named value", kQuadratic, {"1", "-5", "6"}, {{"ب2 - 4أج = 25 - 24 = 2", W}}, false},
      {"named value", kQuadratic, {"1", "-5", "6"}, {{"ب = 5", W}}, false},
      {"named value",
       kLinear,
       {"2", "3", "7"},
       {{"س=2", R}, {"الطرف الأيمن = 2×2+3 = 7 = الطرف الأيسر", R}},
       true},
      // An error carried forward is named, then the pupil is back on track.
      {"carried error",
       kLinear,
       {"2", "3", "7"},
       {{"2س=7+3", W}, {"2س=10", W}, {"س=5", W}, {"2س=4", R}, {"س=2", R}},
       true},
      {"carried error",
       kSystem,
       {"2", "3", "13", "-2", "1", "-1"},
       {{"4ص=14", W}, {"ص=3.5", W}, {"4ص=12", R}, {"ص=3", R}, {"س=2", R}},
       true},
      {"carried error",
       kQuadratic,
       {"1", "-5", "6"},
       {{"(س-1)(س-6)=0", W}, {"س=1 أو س=6", W}, {"(س-2)(س-3)=0", R}, {"س=2 أو س=3", R}},
       true},
      // Reason wording rows: each mark, whatever the reason says.
      {"reason wording", kQuadratic, {"1", "-3", "1"}, {{"س=2.6 أو س=0.3", W}}, false},
      {"reason wording", kQuadratic, {"1", "-3", "1"}, {{"س=2.6 أو س=0.4", A}}, true},
      {"reason wording", kLinear, {"3", "1", "7"}, {{"3س=7+1", W}, {"3س=6", R}, {"س=6", W}}, false},
      {"reason wording", kQuadratic, {"2", "-6", "0"}, {{"2س2=6س", R}, {"2س=6", R}}, false},
      {"reason wording", kSystem, {"2", "3", "13", "-2", "1", "-1"}, {{"ص=3.5", W}}, false},
      // Remarks are not marked; the working goes on.
      {"remarks",
       kLinear,
       {"2", "0", "6"},
       {{"الحل:", N}, {"بالقسمة على 2", N}, {"س=3", R}, {"وهو المطلوب", N}},
       true},
  };
  return workings;
}

// Builds the trace for a failing row from its family, section and boxes. Rows that share all three
// get the same name, as the two chain rows for 2س+3=7 do, and the trace of the single line then
// tells them apart.
std::string Name(const Working& working) {
  // The parts are made into strings first, since neither two character pointers nor a string and a
  // string_view can be joined with +.
  std::string name = std::string(working.family) + ": " + std::string(working.section);
  for (const auto& box : working.boxes) name += " " + box;
  return name;
}

// The checker marks each line as the teacher did, and says the answer is reached as the
// teacher would; among the lines are enough that the teacher marks wrong to tell a checker that
// finds none.
TEST(TeacherMarks, EveryLineAsTheTeacherMarksIt) {
  int wrongByTeacher = 0;
  for (const auto& working : Workings()) {
    SCOPED_TRACE(Name(working));
    Lines lines;
    for (const auto& marked : working.lines) lines.push_back(marked.line);
    const auto report = testing::CheckSectionWorking(working.section, working.boxes, lines);
    ASSERT_EQ(report.verdicts.size(), lines.size()) << report.problem;
    for (size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i] + "  " + report.verdicts[i].reason);
      EXPECT_EQ(MarkSymbol(report.verdicts[i].mark), MarkSymbol(working.lines[i].mark));
      wrongByTeacher += working.lines[i].mark == Mark::Wrong;
    }
    EXPECT_EQ(report.finished, working.reached);
  }
  EXPECT_GT(wrongByTeacher, 20);
}

// The reasons name what went wrong, the line meant, and the number that is wrong, without
// giving the answer away.
TEST(TeacherMarks, ReasonsAPupilCanActOn) {
  const struct {
    std::string_view section;
    Lines boxes;
    Lines lines;
    std::string reason;  // of the last line
  } cases[] = {
      {testing::kLinear, {"2", "3", "7"}, {"2س=7-3=5"}, "ناتج 7-3 هو 4 وليس 5"},
      {testing::kLinear, {"2", "3", "7"}, {"2س=7+3", "2س=10"}, "هذا السطر يتبع خطأ السطر 1"},
      {testing::kLinear,
       {"3", "1", "7"},
       {"3س=5"},
       "هذا السطر لا ينتج من المعادلة: حله س=5/3، وهذه القيمة لا تحقق المعادلة"},
      {testing::kLinear,
       {"3", "1", "7"},
       {"3س=6", "س=6"},
       "قسمت الطرف الأيمن فقط على 3: يجب قسمة الطرفين على العدد نفسه"},
      {testing::kQuadratic,
       {"1", "-3", "1"},
       {"س=2.6 أو س=0.3"},
       "بالتعويض عن س=0.3 في المعادلة يكون الطرف الأيمن 0.19 والطرف الأيسر 0، وهما غير "
       "متساويين"},
      {testing::kQuadratic, {"1", "1", "1"}, {"0=1"}, "0 لا يساوي 1، فهذا السطر غير صحيح"},
      {testing::kQuadratic,
       {"1", "-5", "6"},
       {"المميز = 48"},
       "مميز هذه المعادلة (ب2 - 4أج) لا يساوي 48: راجع قيم أ و ب و ج"},
      {testing::kQuadratic,
       {"1", "-5", "6"},
       {"المميز = 49"},
       "حسبت ب2 + 4أج، أما المميز فهو ب2 - 4أج: انتبه إلى إشارة 4أج"},
      {testing::kSystem,
       {"2", "3", "13", "-2", "1", "-1"},
       {"ص=3.5"},
       "هذا السطر يعطي ص=3.5، وهذه القيمة لا تحقق المعادلتين: راجع الحساب"},
      {testing::kSystem,
       {"2", "3", "13", "-2", "1", "-1"},
       {"2س+3ص=12"},
       "هذا السطر لا ينتج من المعادلتين"},
      {testing::kLinear2,
       {"2", "2", "10", "3"},
       {"ع=2"},
       "لا يمكن قراءة هذا السطر (عند الحرف 1): المجهول س و ص وليس ع"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    const auto report = testing::CheckSectionWorking(c.section, c.boxes, c.lines);
    ASSERT_EQ(report.verdicts.size(), c.lines.size());
    EXPECT_EQ(report.verdicts.back().reason, c.reason);
    // No reason gives the solution itself: that is the hint's last stage.
    EXPECT_EQ(report.verdicts.back().reason.find("الحل ("), std::string::npos);
  }
}

// The hint of the latest wrong line, stage by stage: the rule, where, the corrected line.
TEST(TeacherMarks, HintsComeInStages) {
  const auto report =
      testing::CheckSectionWorking(testing::kLinear, {"3", "1", "7"}, {"3س=6", "س=6", "بالقسمة"});
  EXPECT_EQ(HintFor(report, 1), "ما تفعله بأحد طرفي المعادلة افعله بالطرف الآخر");
  EXPECT_EQ(HintFor(report, 2), "الطرف الأيمن");
  // The corrected line, never the answer itself: the division is left to the pupil.
  EXPECT_EQ(HintFor(report, 3), "السطر الصحيح: 3س÷3=6÷3");
  EXPECT_EQ(HintFor(report, 4), "");
  const auto slip =
      testing::CheckSectionWorking(testing::kSystem, {"2", "3", "13", "-2", "1", "-1"}, {"ص=3.5"});
  EXPECT_EQ(HintFor(slip, 1), "الحل يجب أن يحقق المعادلتين معا: عوض به في كل منهما");
  EXPECT_EQ(HintFor(slip, 2), "قارن هذا السطر بالمعادلة");
  EXPECT_EQ(HintFor(slip, 3), "السطر الصحيح: 8س=13+3");
  const auto right = testing::CheckSectionWorking(testing::kLinear, {"3", "1", "7"}, {"س=2"});
  EXPECT_EQ(HintFor(right, 1), "");
}

}  // namespace
}  // namespace zanbar::check
