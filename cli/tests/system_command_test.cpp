// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program on two equations as a teacher's script would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/tests/zanbar_process.h"

namespace {

using zanbar::cli::testing::Slurp;

constexpr const char* kCheck = "يجب التأكد من ادخال البيانات بصورة سليمة\n";

class SystemCommand : public zanbar::cli::testing::ZanbarProcess {};

struct Case {
  std::vector<std::string> arguments;
  int status;
  std::string out, err;
};

std::string Name(const std::vector<std::string>& arguments) {
  std::string name;
  for (const auto& argument : arguments) name += "[" + argument + "]";
  return name;
}

TEST_F(SystemCommand, GraphPrintsTheSolutionSetAndTheMessagesOfBothHandlers) {
  const Case cases[] = {
      {{"graph", "system", "2", "1", "5", "1", "-1", "1"}, 0, "{(2،  1)}\n", ""},
      // The line, the point and the projections each tell that the sheet is too small.
      {{"graph", "system", "1", "1", "20", "1", "-1", "0"},
       0,
       "{(10،  10)}\n",
       "لا يمكن التمثيل البيانى للمعادلة الاولى لصغر مساحة الورقة البيانية\n"
       "عفوا... لا يمكن ظهور نقطة التقاطع على الرسم نظرا لصغر مساحة الشبكة البيانية\n"
       "عفوا... لن تظهر المساقط بصورة كاملة نظرا لان نقطة التقاطع خارج الورقة البيانية\n"},
      // The projections refuse lines without one meeting point.
      {{"graph", "system", "2", "4", "6", "1", "2", "3"},
       1,
       "الخطان منطبقان\n",
       "كل نقطة على الخط المستقيم تكون حل للمعادلتين\n"},
      {{"graph", "system", "2", "4", "6", "1", "2", "5"},
       1,
       "الخطان متوازيان\n",
       "لا يوجد حل للمعادلتين\n"},
      {{"graph", "system", "0", "0", "1", "1", "1", "1"}, 1, "", "لا يمكن تكوين المعادلة الاولى\n"},
      {{"graph", "system", "1", "1", "1", "0", "0.0", "1"},
       1,
       "",
       std::string("لا يمكن تكوين المعادلة الثانية\n") + kCheck},
      // Stopped after the checks left the projections enabled: the pupil could press them,
      // so the command does, and they stop on the stored point they do not have.
      {{"graph", "system", "1", "1", "", "1", "-1", "1"},
       1,
       "",
       std::string(kCheck) + "يجب ادخال ارقام\n"},
      {{"graph", "system", " ", "1", "5", "1", "-1", "1"}, 1, "", kCheck},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.arguments));
    const auto run = Zanbar(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

TEST_F(SystemCommand, SolvePrintsTheWorkedSolution) {
  const Case cases[] = {
      {{"solve", "system", "0", "2", "6", "4", "0", "2"},
       0,
       "حل المعادلتين\n  2ص=6-------(1)\n  4س=2-------(2)\nفى المعادلة الاولى :\n"
       "    بالقسمة على2      اذا ص=3\nفى المعادلة الثانية :\n    بالقسمة على4      اذا س=0.5\n"
       " اذا  مجموعة الحل = {(0.5،  3)}\n",
       ""},
      {{"solve", "system", "2", "4", "6", "1", "2", "5"},
       0,
       "لا يوجد حل و يمثلهما بيانيا خطين مستقيمين متوازيين\n",
       ""},
      {{"solve", "system", "0", "0", "1", "1", "1", "1"}, 1, "", "لا يمكن تكوين المعادلة الاولى\n"},
      {{"solve", "system", "1", "1", "1", "0", "0", "1"},
       1,
       "",
       std::string("لا يمكن تكوين المعادلة الثانية\n") + kCheck},
      // Zeros not typed as "0" reach a division, which fails: nothing is printed.
      {{"solve", "system", "2", "3", "1", "0.0", "0", "1"}, 1, "", kCheck},
      {{"solve", "system", "1", "1", "1", "1", "1", ""}, 1, "", kCheck},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.arguments));
    const auto run = Zanbar(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
  const auto elimination = Zanbar({"solve", "system", "2", "1", "5", "1", "-1", "1"});
  EXPECT_EQ(elimination.status, 0);
  EXPECT_EQ(elimination.out.substr(0, elimination.out.find('\n')), "حل المعادلتين");
  EXPECT_TRUE(elimination.out.ends_with("\n اذا  مجموعة الحل = {(2،  1)}\n"));
}

TEST_F(SystemCommand, SaveAndImageOptionsWriteTheFiles) {
  const auto text = dir_ / "verdict.txt";
  EXPECT_EQ(
      Zanbar({"solve", "system", "2", "4", "6", "1", "2", "5", "--save", text.string()}).status, 0);
  // windows-1256, ended by CR LF.
  const std::string saved = Slurp(text);
  EXPECT_EQ(saved.substr(0, 10), "\xe1\xc7 \xed\xe6\xcc\xcf \xcd\xe1");
  EXPECT_TRUE(saved.ends_with("\r\n"));

  const auto png = dir_ / "system.png";
  const auto graphed =
      Zanbar({"graph", "system", "1", "1", "4", "1", "-1", "2", "-o", png.string()});
  EXPECT_EQ(graphed.status, 0);
  EXPECT_EQ(graphed.out, "{(3،  1)}\n");
  EXPECT_EQ(Slurp(png).substr(1, 3), "PNG");
}

}  // namespace
