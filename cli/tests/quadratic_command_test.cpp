// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program's quadratic commands as a teacher's script would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/tests/zanbar_process.h"

namespace {

using zanbar::cli::testing::Slurp;

// Runs the solve and graph commands on quadratic equations and compares exit status, standard
// output and standard error with exact texts. Each test starts the program through the fixture's
// Zanbar, which returns after the child has ended, so a file it saved can be read at once. The
// equations are given as three texts, the coefficients in the order A, B, C.
const std::string kCheck = "يجب التأكد من ادخال البيانات بصورة سليمة\n";
const std::string kEnter = "يجب ادخال قيم الثوابت\n";

class QuadraticCommand : public zanbar::cli::testing::ZanbarProcess {};

TEST_F(QuadraticCommand, SolvePrintsTheWorkedSolutionWithLineFeeds) {
  const auto run = Zanbar({"solve", "quadratic", "1", "-5", "6"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The roots 3 and 2 come from 3+2=5 and 3×2=6; the larger is expected first, both in the factors
  // and in the set.
  EXPECT_EQ(run.out,
            "  حل المعادلة\n   س2+(-5)س+(6)=0\n     ********************\n     ---الحل---  \n"
            "    بما أن  س2+(-5)س+(6)=0\nاذا  (س+(-3))(س+(-2))=0\n"
            "اذا  س+(-3)=0       أو   س+(-2)=0\nاذا  س=3       أو        س=2\n"
            "   اذامجموعة الحل={3،2}\n");
}

TEST_F(QuadraticCommand, StatusOutputAndMessagesByCase) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string out, err;
  };
  // A message does not by itself mean failure: for 1, 0, -10 the roots ±3.162 are printed as ±3.2
  // with status 0, though the sheet is too small. A box holding a space and an empty box are told
  // apart: the space adds kEnter before kCheck.
  const Case cases[] = {
      {{"graph", "quadratic", "1", "-5", "6"}, 0, "{3،2}\n", ""},
      {{"graph", "quadratic", "1", "0", "-10"},
       0,
       "{3.2،-3.2}\n",
       "عفوا...لا يمكن التمثيل البياني كاملا نظرا لصغر مساحة الورقة البيانية\n"},
      {{"graph", "quadratic", "1", "0", "1"}, 0, "مجموعة خالية\n", ""},
      {{"graph", "quadratic", "0", "2", "1"},
       1,
       "",
       "لكى تكون المعادلة تربيعية يجب الا يكون معامل س2  يساوى الصفر\n" + kCheck},
      {{"graph", "quadratic", " ", "2", "1"}, 1, "", kEnter + kCheck},
      {{"graph", "quadratic", "1", "", "1"}, 1, "", kCheck},
      {{"graph", "quadratic", "1e36", "1.1e37", "0"}, 1, "", kCheck},
      {{"solve", "quadratic", "1", "0", "1"},
       0,
       "حيث أن المنحنى لا يقطع محور السينات لذلك فان مجموعة حل هذه المعادلة مجموعة خالية \n",
       ""},
      {{"solve", "quadratic", "0", "2", "1"}, 1, "", kCheck},
      {{"solve", "quadratic", "1", "2", " "}, 1, "", kEnter + kCheck},
      {{"solve", "quadratic", "a", "2", "1"}, 1, "", kCheck},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments[2] + " | " + c.arguments[3] + " | " +
                 c.arguments[4]);
    const auto run = Zanbar(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

TEST_F(QuadraticCommand, SaveAndImageOptionsWriteTheFiles) {
  const auto text = dir_ / "solution.txt";
  EXPECT_EQ(Zanbar({"solve", "quadratic", "1", "0", "0", "--save", text.string()}).status, 0);
  // windows-1256, CR LF: the last line "   اذامجموعة الحل={0}".
  const std::string saved = Slurp(text);
  EXPECT_EQ(saved.substr(0, 4), "  \xcd\xe1");
  // The last seven bytes: one Arabic letter, the four characters ={0}, then CR and LF. The double
  // root of 1, 0, 0 is listed once.
  EXPECT_EQ(saved.substr(saved.size() - 7), "\xe1={0}\r\n");

  const auto bmp = dir_ / "parabola.bmp";
  EXPECT_EQ(Zanbar({"graph", "quadratic", "1", "-5", "6", "-o", bmp.string()}).status, 0);
  EXPECT_EQ(Slurp(bmp).substr(0, 2), "BM");
}

}  // namespace
