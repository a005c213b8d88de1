// SPDX-License-Identifier: GPL-3.0-or-later
// "zanbar check": the arguments it takes, and the real program reading a working from stdin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/core/command_line.h"
#include "cli/tests/zanbar_process.h"
#include "sections/section_table.h"

namespace zanbar::cli {
namespace {

// Tests the check command at two levels: ParseArguments called directly, and the built program fed
// a working on stdin. The process tests compare standard output, standard error and the exit
// status. Run passes the whole working at once, while Converse keeps the input open so that the
// timing of each answer can be tested.
TEST(ParseCheckArguments, SectionAndBoxes) {
  const auto linear = ParseArguments({"check", "linear", "3", "1", "2"});
  ASSERT_TRUE(linear.request.has_value()) << linear.error;
  EXPECT_EQ(linear.request->kind, Request::Kind::Check);
  EXPECT_EQ(linear.request->section, "linear");
  EXPECT_EQ(linear.request->values, (std::vector<std::string>{"3", "1", "2"}));
  const auto system = ParseArguments({"check", "system", "1", "2", "3", "4", "5", " "});
  ASSERT_TRUE(system.request.has_value()) << system.error;
  EXPECT_EQ(system.request->values.back(), " ");
  // Each of these must give an error text and no request. The last three name sections that other
  // tests here check successfully, but with one value too few or, for quadratic, one too many.
  for (const auto& wrong :
       std::vector<std::vector<std::string_view>>{{"check", "pair", "1", "2"},
                                                  {"check", "linear", "1", "2"},
                                                  {"check", "linear2", "1", "2", "3"},
                                                  {"check", "quadratic", "1", "2", "3", "4"}}) {
    SCOPED_TRACE(std::string(wrong[1]));
    const auto result = ParseArguments(wrong);
    EXPECT_FALSE(result.request.has_value());
    EXPECT_FALSE(result.error.empty());
  }
  // Built from the section table rather than written out, so a new section with a check does not
  // break the test.
  std::string checked;
  for (const auto& section : sections::AllSections())
    if (section.checkProblem)
      checked += (checked.empty() ? "" : "|") + std::string(section.command);
  EXPECT_NE(UsageText().find("zanbar check " + checked + " BOXES"), std::string::npos);
  EXPECT_NE(UsageText().find("exit 0 when the answer is reached, 1 not"), std::string::npos);
}

using CheckCommand = testing::ZanbarProcess;

// Each line of a working gets one verdict line, and a closing line follows. Status 0 means the
// answer was reached, even after a wrong or unreadable line; 1 means not yet. Boxes that make no
// equation give status 2, with the message on standard error and nothing on standard output. In
// the first case 3x+1=2 makes x a third, so 0.33 is marked as rounded and still counts as the
// answer.
TEST_F(CheckCommand, VerdictsAndStatus) {
  // The expected texts are exact, down to positions: in the unreadable line the "@" is the seventh
  // character, counting the space, and the message says 7.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string working, out, err;
    int status;
  } cases[] = {
      {"right to the answer, CR LF and remarks too",
       {"linear", "3", "1", "2"},
       "3س+1=2\r\nبالقسمة على3\r\n3س=1\nس=0.33\n",
       "✓\n–\n✓\n≈\nأحسنت! وصلت إلى الحل الصحيح\n",
       "",
       0},
      {"a sign slip, then the answer",
       {"linear", "3", "1", "7"},
       "3س=7+1\nس=2\n",
       "✗ عند نقل 1 إلى الطرف الآخر من = تتغير إشارته فيصبح -1\n✓\n"
       "وصلت إلى الحل، ولكن في حلك سطر خاطئ أو غير مقروء: راجعه\n",
       "",
       0},
      {"a wrong answer",
       {"linear", "3", "1", "7"},
       "3س=6\nس=6\n",
       "✓\n✗ قسمت الطرف الأيمن فقط على 3: يجب قسمة الطرفين على العدد نفسه\n"
       "لم تصل إلى الحل بعد\n",
       "",
       1},
      {"no answer yet",
       {"quadratic", "1", "-5", "6"},
       "(س-3)(س-2)=0\n",
       "✓\nلم تصل إلى الحل بعد\n",
       "",
       1},
      {"a line that cannot be read",
       {"system", "2", "3", "13", "-2", "1", "-1"},
       "4ص=12 @\n(2، 3)\n",
       "؟ لا يمكن قراءة هذا السطر (عند الحرف 7)\n✓\n"
       "وصلت إلى الحل، ولكن في حلك سطر خاطئ أو غير مقروء: راجعه\n",
       "",
       0},
      {"an empty working", {"linear", "3", "1", "7"}, "", "لم تصل إلى الحل بعد\n", "", 1},
      {"boxes that make no equation",
       {"linear", "0", "1", "2"},
       "س=1\n",
       "",
       "عفوا .. يجب ان يكون معامل س  لا يساوى الصفر\n",
       2},
      {"an assumption and a point",
       {"linear2", "2", "2", "10", " "},
       "بفرض أن س =3\n2ص=4\n(3، 2)\n",
       "✓\n✓\n✓\nأحسنت! وصلت إلى الحل الصحيح\n",
       "",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases hold only the section and its boxes, so the command word is added here.
    std::vector<std::string> arguments = {"check"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto run = Run({arguments, c.working});
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
  }
}

// Each verdict comes as soon as its line is read, the input still open: a pupil at a terminal
// sees it at once, and a line of any length is answered without the rest held.
TEST_F(CheckCommand, AnswersEachLineBeforeTheInputEnds) {
  const auto program = Converse({{"check", "linear", "2", "3", "7"}});
  // An ASSERT rather than an EXPECT, because the lines below dereference the pointer.
  ASSERT_NE(program, nullptr);
  program->Write("2س=4\n");
  // Read before anything more is written: a program that held its verdicts until the input ended
  // could not answer here.
  EXPECT_EQ(program->ReadLine(), "✓");
  // One line of 100,000 brackets must cost one verdict only, and the next line must be read from
  // its own start.
  program->Write(std::string(100000, '(') + "س=2\n");
  EXPECT_EQ(program->ReadLine(), "؟ هذا السطر أطول مما يمكن قراءته");
  program->Write("س=2\n");
  EXPECT_EQ(program->ReadLine(), "✓");
  // The verdicts already read are not repeated, so only the closing line is left. The equation
  // 2x+3=7 is solved by x=2, so the status is 0 despite the unreadable line.
  const auto rest = program->Finish();
  EXPECT_EQ(rest.out, "وصلت إلى الحل، ولكن في حلك سطر خاطئ أو غير مقروء: راجعه\n");
  EXPECT_EQ(rest.status, 0);
}

// Lines beyond what can be read, the last without its line end: one verdict each, and the
// program goes on to the next.
TEST_F(CheckCommand, LinesBeyondReadingEachGetAVerdict) {
  // Four lines: one too long, one short but with brackets 41 deep, one correct, and one of 5,000
  // digits that ends in a lone CR. The second has a message of its own, which shows that depth is
  // judged apart from length.
  const auto run = Run({{"check", "linear", "2", "3", "7"},
                        std::string(12000, '(') + "س=2\n" + std::string(41, '(') + "س" +
                            std::string(41, ')') + "=2\r\n2س=4\n" + std::string(5000, '1') + "\r"});
  EXPECT_EQ(run.out,
            "؟ هذا السطر أطول مما يمكن قراءته\n"
            "؟ الأقواس في هذا السطر متداخلة أكثر مما يمكن قراءته\n"
            "✓\n"
            "؟ هذا السطر أطول مما يمكن قراءته\n"
            "لم تصل إلى الحل بعد\n");
  EXPECT_EQ(run.err, "");
  // The only line accepted is 2x=4, which is a step and not the answer. The x=2 at the end of the
  // first line does not count, as that line was not read.
  EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace zanbar::cli
