// SPDX-License-Identifier: GPL-3.0-or-later
// A list as teachers write it: in Notepad (a byte order mark, CR LF), with the sections' Arabic
// words or the menu's captions, a title comment; and lists no worksheet should take whole.
#include "worksheet/core/exercise_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zanbar::worksheet {
namespace {

struct Listed {
  std::string command;
  std::vector<std::string> boxes;
  int line;
  friend bool operator==(const Listed&, const Listed&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Listed& l) {
    out << l.command << " on line " << l.line << ":";
    for (const auto& box : l.boxes) out << " " << box;
    return out;
  }
};

std::vector<Listed> Exercises(const ExerciseList& list) {
  std::vector<Listed> listed;
  for (const auto& exercise : list.exercises)
    listed.push_back({std::string(exercise.section->command), exercise.boxes, exercise.listLine});
  return listed;
}

TEST(TeachersList, ReadsANotepadListWithArabicNamesAndItsTitle) {
  const ExerciseList list = ReadExerciseList(
      "\xEF\xBB\xBF# واجب الأسبوع 12 \r\n"
      "خطية 2 3 7\r\n"
      "خطية2 1 1 4 2\r\n"
      "معادلتان 2 1 5 1 -1 1 # a second comment is no title\r\n"
      "تربيعية 1 -5 6\r\n"
      "زوج 3 -2\r\n"
      "\r\n"
      "حل معادلة الدرجة الأولى في مجهول واحد 5 -8 -13\r\n"
      "تمثيل الزوج المرتب 1 2\r\n"
      "خطية٢ 1 2 3 4\r\n");
  EXPECT_EQ(list.title, "واجب الأسبوع 12");
  EXPECT_EQ(list.refusal, "");
  EXPECT_TRUE(list.problems.Empty()) << list.problems.Lines().front();
  EXPECT_EQ(Exercises(list), (std::vector<Listed>{
                                 {"linear", {"2", "3", "7"}, 2},
                                 {"linear2", {"1", "1", "4", "2"}, 3},
                                 {"system", {"2", "1", "5", "1", "-1", "1"}, 4},
                                 {"quadratic", {"1", "-5", "6"}, 5},
                                 {"pair", {"3", "-2"}, 6},
                                 {"linear", {"5", "-8", "-13"}, 8},
                                 {"pair", {"1", "2"}, 9},
                                 {"linear2", {"1", "2", "3", "4"}, 10},
                             }));
}

TEST(TeachersList, TakesTheFirstCommentThatSaysSomethingAsTheTitle) {
  const struct {
    std::string list;
    std::string title;
  } cases[] = {
      {"pair 1 2\n", ""},
      {"#\n#   \npair 1 2 #  تمارين الزوج\n# later", "تمارين الزوج"},
      {"# \x1b]0;PWNED\a\n", "\\x1b]0;PWNED\\x07"},
      {"#" + std::string(300, 'x'), std::string(200, 'x') + "…"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list.substr(0, 40));
    EXPECT_EQ(ReadExerciseList(c.list).title, c.title);
  }
}

// The section word and the wrong count are quoted as printable text: a line cannot reach the
// teacher's terminal as an escape.
TEST(TeachersList, QuotesWhatALineSaidAsPrintableText) {
  const ExerciseList list = ReadExerciseList("\x1b[2J\x1b]0;PWNED\a 1 2\nزوج\t1\n\xff\xfe 1\n");
  EXPECT_EQ(list.problems.Lines(), (std::vector<std::string>{
                                       "السطر 1: لا يوجد قسم باسم \"\\x1b[2J\\x1b]0;PWNED\\x07\"",
                                       "السطر 2: القسم زوج يحتاج 2 أعداد بعد اسمه (X Y)",
                                       "السطر 3: لا يوجد قسم باسم \"\xEF\xBF\xBD\xEF\xBF\xBD\"",
                                   }));
}

// A line of one word as large as a list may be (half a million tatweels, each read as nothing)
// is folded in one pass and quoted cut short.
TEST(TeachersList, AWordAsLargeAsAListIsReadAndQuotedShort) {
  std::string word;
  for (int i = 0; i < 500000; ++i) word += "ـ";
  std::string quoted;
  for (int i = 0; i < 20; ++i) quoted += "ـ";
  EXPECT_EQ(ReadExerciseList(word).problems.Lines(),
            std::vector<std::string>{"السطر 1: لا يوجد قسم باسم \"" + quoted + "…\""});
}

// 500 exercises make a worksheet; the 501st refuses the list, and reading stops there.
TEST(TeachersList, RefusesAListOfMoreExercisesThanAWorksheetTakes) {
  std::string full;
  for (int i = 0; i < 500; ++i) full += "pair 1 2\n";
  EXPECT_EQ(ReadExerciseList(full).exercises.size(), 500u);
  EXPECT_EQ(ReadExerciseList(full).refusal, "");
  const ExerciseList over = ReadExerciseList(full + "pair 1 2\ncubic\n");
  EXPECT_TRUE(over.exercises.empty());
  EXPECT_TRUE(over.problems.Empty());
  EXPECT_EQ(over.refusal, "في القائمة أكثر من 500 تمرين، وهو أكثر ما تحمله ورقة العمل");
}

TEST(TeachersList, AFileThatCannotBeReadIsRefusedByName) {
  const ExerciseList list = ReadExerciseListFile("/dev/zero");
  EXPECT_EQ(list.refusal, "تعذر قراءة ملف التمارين: /dev/zero (هذا ليس ملفا عاديا)");
  EXPECT_TRUE(list.exercises.empty());
  EXPECT_EQ(list.title, "");
}

// Problems come in the order of their places whatever the order they were found in; past the
// first twenty, only their number is told.
TEST(ProblemReport, ShowsTheFirstTwentyInOrderAndCountsTheRest) {
  ProblemReport report;
  EXPECT_TRUE(report.Empty());
  EXPECT_EQ(report.Lines(), std::vector<std::string>{});
  for (int place = 30; place >= 8; --place) report.Add(place, std::to_string(place));
  report.Add(3, "3");
  report.Add(50, "50");
  std::vector<std::string> expected = {"3"};
  for (int place = 8; place <= 26; ++place) expected.push_back(std::to_string(place));
  expected.push_back("عدد المشكلات الأخرى التي لم تعرض: 5");  // 27 to 30, and 50
  EXPECT_EQ(report.Lines(), expected);
}

}  // namespace
}  // namespace zanbar::worksheet
