// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/tests/section_working.h"
#include "check/tests/solution_fixtures.h"
#include "entry/tests/recording_messages.h"
#include "graph/core/sheet_ops.h"
#include "output/core/solution_lines.h"
#include "sections/common/core/headless_section.h"
#include "sections/section_table.h"

namespace zanbar::check {
namespace {

using Lines = std::vector<std::string>;

// Checks whole workings by passing a section's boxes and a pupil's lines to
// testing::CheckSectionWorking and reading the report. Workings that must be right go through
// ExpectRight, which repeats them in four spacings and rejects a wrong or unreadable mark; the
// program's own solver text reaches it through ProgramSolution. Workings with slips go through
// ExpectSteps, which compares each mark and the whole reason. Verdicts are matched to lines by
// index, so both helpers assert equal counts first. MarkName turns marks into words so that a
// failed comparison is readable.
const char* MarkName(Mark mark) {
  switch (mark) {
    case Mark::Correct:
      return "correct";
    case Mark::Rounded:
      return "rounded";
    case Mark::Remark:
      return "remark";
    case Mark::Wrong:
      return "wrong";
    case Mark::Unreadable:
      return "unreadable";
  }
  // The switch has no default, so a compiler that warns about unhandled enumerators can point here
  // when Mark gains a value. This return only serves a value outside the five cases.
  return "?";
}

// The same working as a pupil might space it: more spaces, spaces around every sign, or no
// spaces but those between words.
std::string Spaced(const std::string& line, int variant) {
  std::string out;
  // True for an ASCII byte other than a space, ASCII letters included. Each byte of an Arabic
  // letter in UTF-8 is 0x80 or above, so a false result on a byte that is not a space is taken as
  // a letter; the bytes of × and ÷ pass for letters too.
  auto isAsciiLetterFree = [](unsigned char c) { return c < 0x80 && c != ' '; };
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Variant 0 triples each space, so a run of two becomes six.
    if (variant == 0) {
      out += c == ' ' ? std::string("   ") : std::string(1, c);
    } else if (variant == 1) {
      // The loop walks bytes, and × takes two of them in UTF-8. Both must be matched and skipped
      // together, or a space could split the character.
      if (line.compare(i, 2, "×") == 0) {
        out += " × ";
        ++i;
      } else {
        // Only these six ASCII signs are spaced; a minus stays attached to its number. So
        // "س+(-2)=0" becomes "س +  ( -2 )  = 0", with two spaces where signs meet.
        out += std::string("=+(){}").find(c) != std::string::npos ? " " + std::string(1, c) + " "
                                                                  : std::string(1, c);
      }
    } else {
      // A space stays only between two letters.
      if (c == ' ') {
        // A space at the start of the line has nothing before it, and the empty test also keeps
        // back() from being called on an empty string. Since a run is skipped whole, out never
        // ends in a space when this is reached.
        const bool letterBefore =
            !out.empty() && !isAsciiLetterFree(static_cast<unsigned char>(out.back()));
        size_t j = i;
        while (j < line.size() && line[j] == ' ') ++j;
        // A run at the end of the line leaves j at the size and is dropped. "س = 2" closes up to
        // "س=2", as = is ASCII, while "بفرض أن س=3" keeps both its spaces.
        const bool letterAfter =
            j < line.size() && !isAsciiLetterFree(static_cast<unsigned char>(line[j]));
        if (letterBefore && letterAfter) out += ' ';
        // Steps to the last space of the run, so that the loop's own increment lands on the first
        // byte after it. A run therefore gives one space at most.
        i = j - 1;
      } else {
        out += c;
      }
    }
  }
  return out;
}

// Every line of a right working is marked right, rounded or a remark, however it is spaced,
// and the working ends with the answer.
void ExpectRight(std::string_view section, const Lines& boxes, const Lines& lines) {
  // Variant -1 is the working as written; 0 to 2 are the spacings of Spaced. All lines of one pass
  // share a variant.
  for (int variant = -1; variant < 3; ++variant) {
    SCOPED_TRACE("spacing " + std::to_string(variant));
    Lines spaced;
    for (const auto& line : lines) spaced.push_back(variant < 0 ? line : Spaced(line, variant));
    const auto report = testing::CheckSectionWorking(section, boxes, spaced);
    // A failed ASSERT leaves only this helper: the remaining spacings are dropped, but the calling
    // test goes on to its next case.
    ASSERT_EQ(report.problem, "");
    ASSERT_EQ(report.verdicts.size(), spaced.size());
    for (size_t i = 0; i < spaced.size(); ++i) {
      // The trace carries the checker's own reason, so a failure on the marks below says why the
      // line was refused and in which spacing.
      SCOPED_TRACE("[" + spaced[i] + "] " + report.verdicts[i].reason);
      EXPECT_NE(report.verdicts[i].mark, Mark::Wrong);
      EXPECT_NE(report.verdicts[i].mark, Mark::Unreadable);
    }
    EXPECT_TRUE(report.finished);
  }
}

// One line of a working and what the checker must say of it. The empty default of reason is
// compared like any other value, so a right line that gained a reason would fail.
struct Step {
  std::string line;
  Mark mark;
  std::string reason{};  // the whole reason; empty for a line neither wrong nor unreadable
};

// The steps are checked as one working, so an expected mark may rest on the lines before it, and
// moving or removing a step can change the reasons that name an earlier line by its number.
void ExpectSteps(std::string_view section, const Lines& boxes, const std::vector<Step>& steps,
                 bool finished) {
  Lines lines;
  for (const auto& step : steps) lines.push_back(step.line);
  const auto report = testing::CheckSectionWorking(section, boxes, lines);
  ASSERT_EQ(report.problem, "");
  ASSERT_EQ(report.verdicts.size(), steps.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].line);
    // MarkName gives C strings, which must be compared by content; EXPECT_EQ would compare their
    // addresses.
    EXPECT_STREQ(MarkName(report.verdicts[i].mark), MarkName(steps[i].mark));
    EXPECT_EQ(report.verdicts[i].reason, steps[i].reason);
  }
  EXPECT_EQ(report.finished, finished);
}

// Runs a section's solver on the boxes without a window and splits its text into lines. The
// section must be one FindSection knows, since the result is dereferenced at once. The messages
// and the sheet are recorded only because the call needs them, so callers check that enough lines
// came back.
Lines ProgramSolution(const char* section, const Lines& boxes) {
  entry::testing::RecordingMessages messages;
  graph::SheetRecorder sheet;
  const auto outcome = sections::RunSectionCommand(*sections::FindSection(section),
                                                   sections::Verb::Solve, boxes, messages, sheet);
  return output::SplitLines(outcome.solutionText);
}

// Ties the solver to the checker: whatever the first writes, the second must read back as right.
// The boxes a, b, c stand for aس+b=c. The rows mix whole answers (2س=6), finite decimals (8س=1
// gives 0.125) and endless ones (3س+1=2 gives 1/3), with negative coefficients and trailing zeros
// such as 2.50.
TEST(CheckWorking, TheProgramsOwnOneUnknownSolutionsReadBack) {
  const Lines equations[] = {
      {"2", "0", "6"},       {"1", "3", "5"},       {"1", "0", "4"},    {"3", "1", "2"},
      {"-2", "-3", "1"},     {"8", "0", "1"},       {"2.50", "0", "5"}, {"7", "0.1", "0.2"},
      {"-1", "5", "-5"},     {"0.5", "-0.25", "3"}, {"3", "2", "-7"},   {"1.0", "-4", "4"},
      {"9", "4", "1"},       {"-3", "0", "10"},     {"6", "-1", "0"},   {"12", "3", "7"},
      {"0.3", "0.1", "0.2"}, {"1", "-2.5", "0"},    {"-0.5", "1", "1"}, {"11", "0", "-3"},
  };
  for (const auto& boxes : equations) {
    SCOPED_TRACE(boxes[0] + " " + boxes[1] + " " + boxes[2]);
    const Lines lines = ProgramSolution("linear", boxes);
    ASSERT_GE(lines.size(), 3u);
    ExpectRight(testing::kLinear, boxes, lines);
  }
}

// The other sections' own worked solutions, for equations that reach each of their texts.
TEST(CheckWorking, TheProgramsOwnSolutionsOfTheOtherSectionsReadBack) {
  // The command picks the solver and the section picks the checker, so both must name the same
  // section in a row. For the quadratic, b²-4ac decides the case: 1, -5, 6 gives 25-24=1 and two
  // roots; 1, 2, 1 gives 0 and one root; 1, 1, 5 gives -19 and none; 1, -3, 1 gives 5, whose root
  // is irrational.
  const struct {
    const char* command;
    std::string_view section;
    Lines boxes;
  } cases[] = {
      // One unknown in two: x constant, y constant, an assumed x (whole and decimal).
      {"linear2", testing::kLinear2, {"2", "0", "5", "1"}},
      {"linear2", testing::kLinear2, {"0", "4", "-2", "1"}},
      {"linear2", testing::kLinear2, {"2", "2", "10", "3"}},
      {"linear2", testing::kLinear2, {"2", "-2", "5", "1.25"}},
      {"linear2", testing::kLinear2, {"-3", "5", "7", "0"}},
      {"linear2", testing::kLinear2, {"1", "1", "20", "-4"}},
      // Two equations: each alone, substitution, elimination, negative and decimal numbers.
      {"system", testing::kSystem, {"0", "2", "6", "4", "0", "2"}},
      {"system", testing::kSystem, {"2", "1", "5", "1", "-1", "1"}},
      {"system", testing::kSystem, {"1", "1", "20", "1", "-1", "0"}},
      {"system", testing::kSystem, {"1", "0", "3", "2", "5", "1"}},
      {"system", testing::kSystem, {"0", "1", "2", "3", "4", "5"}},
      {"system", testing::kSystem, {"3", "-2", "4", "5", "7", "-1"}},
      // Decimals whose steps stay exact: the program carries its rounded steps on, so
      // 0.5x + 2y = 1, -3x + y = 4 ends on x = -1 where the pair's x is -1.08 (a slip the
      // checker rightly marks).
      {"system", testing::kSystem, {"0.5", "2", "1", "-3", "1", "-6"}},
      {"system", testing::kSystem, {"1", "1", "2", "2", "2", "4"}},
      {"system", testing::kSystem, {"1", "1", "2", "2", "2", "5"}},
      // The quadratic: two roots, one root, none, b = 0, c = 0, irrational roots.
      {"quadratic", testing::kQuadratic, {"1", "-5", "6"}},
      {"quadratic", testing::kQuadratic, {"1", "2", "1"}},
      {"quadratic", testing::kQuadratic, {"1", "1", "5"}},
      {"quadratic", testing::kQuadratic, {"1", "0", "-4"}},
      {"quadratic", testing::kQuadratic, {"2", "-3", "0"}},
      {"quadratic", testing::kQuadratic, {"1", "0", "-0.14"}},
      {"quadratic", testing::kQuadratic, {"1", "-3", "1"}},
      {"quadratic", testing::kQuadratic, {"-2", "4", "6"}},
  };
  for (const auto& c : cases) {
    // Builds a label such as "system 1 1 2 2 2 4", since several rows share a command and only the
    // boxes tell them apart.
    std::string name = c.command;
    for (const auto& box : c.boxes) name += " " + box;
    SCOPED_TRACE(name);
    const Lines lines = ProgramSolution(c.command, c.boxes);
    ASSERT_FALSE(lines.empty());
    ExpectRight(c.section, c.boxes, lines);
  }
}

// The lines come from the fixture, with no solver run in this test, and pass through the same four
// spacings as the solver's own text.
TEST(CheckWorking, WrittenSolutionsOfTheOtherSectionsReadBack) {
  for (const auto& fixture : testing::SolutionFixtures()) {
    SCOPED_TRACE(fixture.name);
    ExpectRight(fixture.section, fixture.boxes, fixture.lines);
  }
}

// A rounded value passes at whatever number of places it is written: for 1/3 both 0.33 and 0.3 do,
// but 0.34 is no rounding of it, and 3×0.34+1 is 2.02, not 2. The exact 1/3 is correct rather than
// rounded, and a rounded last line still finishes the working.
TEST(CheckWorking, RoundedNumbersAreMarkedSo) {
  ExpectSteps(testing::kLinear, {"3", "1", "2"},
              {{"3س=1", Mark::Correct},
               {"س=0.33", Mark::Rounded},
               {"س=0.3", Mark::Rounded},
               {"س=1/3", Mark::Correct},
               {"س=0.34", Mark::Wrong,
                "بالتعويض عن س=0.34 في المعادلة يكون الطرف الأيمن 2.02 والطرف الأيسر 2، وهما غير "
                "متساويين"},
               {"{0.333}", Mark::Rounded}},
              true);
  // 0.25 lies halfway: either neighbour is a fair rounding.
  ExpectSteps(testing::kLinear, {"4", "0", "1"},
              {{"س=0.2", Mark::Rounded},
               {"س=0.3", Mark::Rounded},
               {"س=0.4", Mark::Wrong,
                "بالتعويض عن س=0.4 في المعادلة يكون الطرف الأيمن 1.6 والطرف الأيسر 1، وهما غير "
                "متساويين"}},
              false);
  ExpectSteps(testing::kQuadratic, {"3", "-7", "2"},
              {{"س2+(-2.3)س+(0.7)=0", Mark::Rounded},
               {"(س+(-2))(س+(-0.3))=0", Mark::Rounded},
               {"س2+(-2.4)س+(0.7)=0", Mark::Wrong,
                "هذا السطر لا ينتج من السطر 2: حلاه س=0.34 أو 2.06، وهاتان القيمتان لا تحققان "
                "السطر 2"},
               {"س=2 أو س=0.3", Mark::Rounded}},
              true);
  // Exact arithmetic: 0.1 + 0.2 is 0.3.
  ExpectSteps(testing::kLinear, {"1", "0.1", "0.3"},
              {{"س=0.3+(-0.1)", Mark::Correct}, {"س=0.2", Mark::Correct}}, true);
}

TEST(CheckWorking, OneUnknownSlips) {
  const struct {
    const char* name;
    Lines boxes;
    std::vector<Step> steps;
    // Depends on the end of the working, not on a clean path to it: the sign slip row recovers and
    // finishes, while س=3 followed by 2س=6 does not, because its last line is no longer an answer.
    bool finished;
  } cases[] = {
      {"sign slip, then back on track",
       {"3", "1", "7"},
       {{"3س+1=7", Mark::Correct},
        {"3س=7+1", Mark::Wrong, "عند نقل 1 إلى الطرف الآخر من = تتغير إشارته فيصبح -1"},
        {"3س=6", Mark::Correct},
        {"س=2", Mark::Correct}},
       true},
      {"one side divided",
       {"3", "1", "7"},
       {{"3س=6", Mark::Correct},
        {"س=6", Mark::Wrong, "قسمت الطرف الأيمن فقط على 3: يجب قسمة الطرفين على العدد نفسه"}},
       false},
      {"one side multiplied",
       {"1", "0", "2"},
       {{"2س=2", Mark::Wrong, "ضربت الطرف الأيمن فقط في 2: يجب ضرب الطرفين في العدد نفسه"}},
       false},
      {"arithmetic slip",
       {"3", "1", "7"},
       {{"3س=6", Mark::Correct},
        {"3س=5", Mark::Wrong,
         "هذا السطر لا ينتج من السطر 1: حله س=5/3، وهذه القيمة لا تحقق السطر 1"}},
       false},
      {"decimal slip in the answer",
       {"4", "0", "1"},
       {{"س=2.5", Mark::Wrong,
         "بالتعويض عن س=2.5 في المعادلة يكون الطرف الأيمن 10 والطرف الأيسر 1، وهما غير متساويين"}},
       false},
      {"a remark is not marked, an unreadable line says where",
       {"2", "0", "6"},
       {{"بالقسمة على2", Mark::Remark},
        {"س=3$", Mark::Unreadable, "لا يمكن قراءة هذا السطر (عند الحرف 4)"},
        {"مجموعة الحل = {3}", Mark::Correct}},
       true},
      {"an answer not at the end",
       {"2", "0", "6"},
       {{"س=3", Mark::Correct}, {"2س=6", Mark::Correct}},
       false},
      {"every number is no answer",
       {"2", "0", "6"},
       {{"2س=2س", Mark::Wrong, "هذا السطر صحيح لأي قيمة لـ س فلا يحدد الحل"},
        {"مجموعة خالية", Mark::Wrong, "للمعادلة حل، فمجموعة الحل ليست خالية"}},
       false},
      {"another unknown",
       {"2", "0", "6"},
       {{"2ص=6", Mark::Wrong, "في هذه المعادلة مجهول واحد هو س، وفي هذا السطر ص"}},
       false},
      {"dividing by zero",
       {"2", "0", "6"},
       {{"س=6÷0", Mark::Wrong, "لا يجوز القسمة على صفر"}},
       false},
      {"rounded numbers that cancel",
       {"2", "0", "6"},
       {{"0.5س-0.5س=0", Mark::Wrong, "هذا السطر صحيح لأي قيمة لـ س فلا يحدد الحل"}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSteps(testing::kLinear, c.boxes, c.steps, c.finished);
  }
}

// The numbers in the reasons can be worked by hand: (س+3)(س+2) opens to س2+5س+6, and س=4 in
// س2-5س+6 gives 16-20+6=2. The set {1.4} holds a fair rounding of √2 but is still wrong, since a
// set in braces states the whole solution and -√2 is absent.
TEST(CheckWorking, QuadraticSlips) {
  const struct {
    const char* name;
    Lines boxes;
    std::vector<Step> steps;
  } cases[] = {
      {"wrong factorisation",
       {"1", "-5", "6"},
       {{"(س+3)(س+2)=0", Mark::Wrong,
         "بفك الأقواس نحصل على س2+5س+6=0، وهي ليست المعادلة نفسها: راجع العددين في القوسين"}}},
      {"an answer that is no root",
       {"1", "-5", "6"},
       {{"س=3 أو س=4", Mark::Wrong,
         "بالتعويض عن س=4 في المعادلة يكون الطرف الأيمن 2 والطرف الأيسر 0، وهما غير متساويين"}}},
      {"the negative square root, irrational",
       {"1", "0", "-2"},
       {{"س2=2", Mark::Correct},
        {"{1.4}", Mark::Wrong, "للجذر التربيعي إشارتان (±): ضاع الحل الآخر"}}},
      {"sign slip",
       {"2", "0", "-8"},
       {{"2س2=-8", Mark::Wrong, "عند نقل -8 إلى الطرف الآخر من = تتغير إشارته فيصبح 8"}}},
      {"a factor that is zero, beside a rounded one",
       {"1", "-5", "6"},
       {{"(س-س)(س+0.5)=0", Mark::Wrong, "هذا السطر صحيح لأي قيمة لـ س فلا يحدد الحل"}}},
      {"no real root claimed away",
       {"1", "0", "1"},
       {{"س2=-1", Mark::Correct}, {"مجموعة خالية", Mark::Correct}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows have no finished field: each ends on a slip or on a right final answer, so the last
    // mark doubles as the expected finish. A row that ended on a right line that is not an answer
    // would need a field of its own.
    ExpectSteps(testing::kQuadratic, c.boxes, c.steps, c.steps.back().mark == Mark::Correct);
  }
}

// A line giving one root of two is true, and the next line may give the other; a working that
// ends without it is not finished, and its closing line names what was lost. Only a line that
// divided by the unknown is told so, beside its mark.
TEST(CheckWorking, ALostRootIsNamedWhenTheWorkingEnds) {
  // In the row that divides by the unknown, 2س2-6س=0 becomes 2س-6=0, which keeps س=3 and loses
  // س=0. Taking out the factor, س(س-4)=0, keeps both roots, so that row gets no note.
  const struct {
    const char* name;
    std::string_view section;
    Lines boxes;
    Lines lines;
    std::string note;  // of the last line
    std::string closing;
  } cases[] = {
      {"the other root never comes",
       testing::kQuadratic,
       {"1", "-5", "6"},
       {"(س-2)(س-3)=0", "س=3"},
       "",
       "لم تصل إلى الحل بعد: ضاع حل آخر للمعادلة: للمعادلة حلان"},
      {"roots on lines of their own",
       testing::kQuadratic,
       {"1", "-5", "6"},
       {"(س-2)(س-3)=0", "س=3", "س=2"},
       "",
       "أحسنت! وصلت إلى الحل الصحيح"},
      {"the negative square root",
       testing::kQuadratic,
       {"1", "0", "-9"},
       {"س2=9", "س=3"},
       "",
       "لم تصل إلى الحل بعد: للجذر التربيعي إشارتان (±): ضاع الحل الآخر"},
      {"dividing by the unknown",
       testing::kQuadratic,
       {"2", "-6", "0"},
       {"2س2+(-6)س=0", "2س+(-6)=0"},
       "لا يجوز القسمة على س لأنها قد تساوي صفرا: ضاع الحل س=0",
       "لم تصل إلى الحل بعد: لا يجوز القسمة على س لأنها قد تساوي صفرا: ضاع الحل س=0"},
      {"a common factor taken out divides nothing",
       testing::kQuadratic,
       {"1", "-4", "0"},
       {"س(س-4)=0", "س=0", "س=4"},
       "",
       "أحسنت! وصلت إلى الحل الصحيح"},
      {"a slip on the way is not praised",
       testing::kLinear,
       {"3", "1", "7"},
       {"3س=7+1", "س=2"},
       "",
       "وصلت إلى الحل، ولكن في حلك سطر خاطئ أو غير مقروء: راجعه"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto report = testing::CheckSectionWorking(c.section, c.boxes, c.lines);
    ASSERT_EQ(report.verdicts.size(), c.lines.size());
    // Every row ends on a line marked correct, even where a root is lost, so the loss can only
    // show in the note and the closing line. Marks of earlier lines are not compared here; the
    // slip in the last row is seen through its closing line.
    EXPECT_EQ(report.verdicts.back().mark, Mark::Correct) << report.verdicts.back().reason;
    EXPECT_EQ(report.verdicts.back().note, c.note);
    EXPECT_EQ(report.closing, c.closing);
  }
}

// The program takes the root of the rounded quotient: x² = 0.14 becomes x² = 0.1 and ±0.3,
// which are not the roots ±0.37 rounded. The checker tells.
TEST(CheckWorking, TheRootOfARoundedQuotientIsCaught) {
  // The answer is put back into the equation of the boxes, not into the rounded line before it:
  // 0.3² is 0.09, and 0.09-0.14 is -0.05. The first line passes because 0.1 is 0.14 rounded to one
  // place.
  ExpectSteps(testing::kQuadratic, {"1", "0", "-0.14"},
              {{"   اذا  س2=0.1", Mark::Rounded},
               {"   اذا  س=0.3    أو  س=-0.3", Mark::Wrong,
                "بالتعويض عن س=0.3 في المعادلة يكون الطرف الأيمن -0.05 والطرف الأيسر 0، وهما غير "
                "متساويين"}},
              false);
}

// The boxes are a, b, c of aس+bص=c and then the assumed س. With 2س+2ص=10 and س=3 the line becomes
// 6+2ص=10, so ص=2, and the pair (3، 3) gives 12.
TEST(CheckWorking, TwoUnknownSlips) {
  ExpectSteps(testing::kLinear2, {"2", "2", "10", "3"},
              {{"بفرض أن س=3", Mark::Correct},
               {"6+2ص=10", Mark::Correct},
               {"2ص=10+6", Mark::Wrong, "عند نقل 6 إلى الطرف الآخر من = تتغير إشارته فيصبح -6"},
               {"2ص=4", Mark::Correct},
               {"(3، 3)", Mark::Wrong,
                "بالتعويض بالزوج (3، 3) في المعادلة يكون الطرف الأيمن 12 والطرف الأيسر 10، وهما "
                "غير متساويين"},
               {"(3، 2)", Mark::Correct}},
              true);
  // With b = 0 the equation is 2س=5, so each point has س=2.5. The assumed 1 in the fourth box
  // meets no point, while ص may be chosen freely, as the 7 here is.
  ExpectSteps(testing::kLinear2, {"2", "0", "5", "1"},
              {{"بفرض أن س=1", Mark::Wrong, "لا توجد نقطة على المستقيم عندها س=1"},
               {"بفرض أن ص=7", Mark::Correct},
               {"(2.5، 7)", Mark::Correct}},
              true);
  // The fourth box binds the answer as well as the equation does: س=1 with ص=4 satisfies س+ص=5 and
  // is still wrong, because the exercise sets س=2. 2س+2ص=10 passes as the equation times 2; س+ص=6
  // is no multiple of it.
  ExpectSteps(
      testing::kLinear2, {"1", "1", "5", "2"},
      {{"2س+2ص=10", Mark::Correct},
       {"س+ص=6", Mark::Wrong, "هذا السطر ليس المعادلة نفسها ولا ينتج منها بضرب طرفيها في عدد واحد"},
       {"س=5", Mark::Wrong, "التمرين يحدد س=2، وهذا السطر يأخذ قيمة أخرى"},
       {"{3}", Mark::Wrong, "حل معادلة في مجهولين زوج مرتب (س، ص)"},
       {"س=1 و ص=4", Mark::Wrong, "التمرين يحدد س=2، وهذا السطر يأخذ قيمة أخرى"},
       {"س=2 و ص=3", Mark::Correct}},
      true);
  // The assumed x makes a factor zero: the line then holds for every y.
  ExpectSteps(testing::kLinear2, {"1", "1", "5", "2"},
              {{"بفرض أن س=2", Mark::Correct},
               {"(س+0.1)(س-2)=0", Mark::Wrong, "هذا السطر صحيح لأي قيمة لـ ص فلا يحدد الحل"}},
              false);
}

// Adding 2س+3ص=13 and -2س+ص=-1 gives 4ص=12, so ص=3 and then س=2. The pair (3، 2) is told apart
// from an ordinary wrong pair because it is the solution with its values swapped. In the parallel
// case, twice the second equation is 2س+4ص=10, and subtracting it from the first leaves 0=-4: a
// false equality, yet a correct line.
TEST(CheckWorking, TwoEquationSlips) {
  ExpectSteps(
      testing::kSystem, {"2", "3", "13", "-2", "1", "-1"},
      {{"4ص=12", Mark::Correct},
       {"ص=3.5", Mark::Wrong, "هذا السطر يعطي ص=3.5، وهذه القيمة لا تحقق المعادلتين: راجع الحساب"},
       {"ص=3", Mark::Correct},
       {"2س+9=13", Mark::Correct},
       {"2س=13+9", Mark::Wrong, "عند نقل 9 إلى الطرف الآخر من = تتغير إشارته فيصبح -9"},
       {"2س+3ص=12", Mark::Wrong, "هذا السطر لا ينتج من المعادلتين"},
       {"(3، 2)", Mark::Wrong, "الزوج المرتب يكتب (س، ص): كتبت قيمة ص أولا"},
       {"(1، 2)", Mark::Wrong,
        "بالتعويض بالزوج (1، 2) في المعادلة الأولى يكون الطرف الأيمن 8 والطرف الأيسر 13، وهما غير "
        "متساويين"},
       {"مجموعة خالية", Mark::Wrong, "للمعادلتين حل واحد فقط، فالمستقيمان متقاطعان"},
       {"س=2 و ص=3", Mark::Correct}},
      true);
  // Parallel lines: what the two give, a false equation too, and the empty set for an answer.
  ExpectSteps(testing::kSystem, {"2", "4", "6", "1", "2", "5"},
              {{"س+ص=1", Mark::Wrong, "هذا السطر لا ينتج من المعادلتين"},
               {"2س+4ص=10", Mark::Correct},
               {"0=-4", Mark::Correct},
               {"(1، 1)", Mark::Wrong, "المستقيمان متوازيان فلا يوجد حل"},
               {"مجموعة خالية", Mark::Correct}},
              true);
  // Coincident lines: any point of the line solves both.
  ExpectSteps(
      testing::kSystem, {"2", "4", "6", "1", "2", "3"},
      {{"س+2ص=3", Mark::Correct}, {"(1، 1)", Mark::Correct}, {"مجموعة غير منتهية", Mark::Correct}},
      true);
}

// Covers a zero where a coefficient is required, a blank box, a box that is no number and a
// missing box. The messages differ by section: a zero coefficient of س is named for the linear
// equation, but the quadratic reports it as bad input.
TEST(CheckWorking, BoxesThatMakeNoEquation) {
  const struct {
    std::string_view section;
    Lines boxes;
    const char* problem;
  } cases[] = {
      {testing::kLinear, {"0", "1", "2"}, "عفوا .. يجب ان يكون معامل س  لا يساوى الصفر"},
      {testing::kLinear, {" ", "1", "2"}, "يجب التأكد من ادخال البيانات بصورة سليمة"},
      {testing::kLinear, {"2", "x", "2"}, "يجب التأكد من ادخال البيانات بصورة سليمة"},
      {testing::kLinear2, {"0", "0", "2", "1"}, "لا يمكن تكوين معادلة"},
      {testing::kSystem, {"0", "0", "1", "1", "1", "1"}, "لا يمكن تكوين المعادلة الاولى"},
      {testing::kSystem, {"1", "1", "1", "0", "0", "1"}, "لا يمكن تكوين المعادلة الثانية"},
      {testing::kQuadratic, {"0", "1", "2"}, "يجب التأكد من ادخال البيانات بصورة سليمة"},
      {testing::kQuadratic, {"1", "2"}, "يجب التأكد من ادخال البيانات بصورة سليمة"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    const auto report = testing::CheckSectionWorking(c.section, c.boxes, {"س=1"});
    EXPECT_EQ(report.problem, c.problem);
    // The line "س=1" was passed in, so an empty list shows that lines are not judged at all once
    // the boxes fail.
    EXPECT_TRUE(report.verdicts.empty());
  }
  // The assumed x box may stay blank: only the equation is needed.
  EXPECT_EQ(
      testing::CheckSectionWorking(testing::kLinear2, {"1", "0", "4", " "}, {"(4، 0)"}).problem,
      "");
}

// No lines are passed, so the equations must come from the boxes alone. They are not simplified:
// the second term keeps its brackets and a coefficient of 1 is written out, as in 1س+(-1)ص=1.
TEST(CheckWorking, ShowsTheEquationAsTheBoxesForm) {
  EXPECT_EQ(testing::CheckSectionWorking(testing::kLinear, {"3", "1", "2"}, {}).equations,
            Lines{"3س+(1)=2"});
  // The extra parentheses around Lines{...} are needed: the preprocessor does not treat braces as
  // grouping, so the comma between the two strings would split the macro's argument.
  EXPECT_EQ(
      testing::CheckSectionWorking(testing::kSystem, {"2", "1", "5", "1", "-1", "1"}, {}).equations,
      (Lines{"2س+(1)ص=5", "1س+(-1)ص=1"}));
}

// The unreadable mark is the Arabic question mark ؟ (U+061F), not the ASCII one, so the two must
// not be exchanged when this is edited.
TEST(CheckWorking, MarkSymbols) {
  EXPECT_EQ(MarkSymbol(Mark::Correct), "✓");
  EXPECT_EQ(MarkSymbol(Mark::Rounded), "≈");
  EXPECT_EQ(MarkSymbol(Mark::Remark), "–");
  EXPECT_EQ(MarkSymbol(Mark::Wrong), "✗");
  EXPECT_EQ(MarkSymbol(Mark::Unreadable), "؟");
}

}  // namespace
}  // namespace zanbar::check
