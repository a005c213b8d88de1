// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program as a teacher's script would and checks its streams and status.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/tests/zanbar_process.h"

namespace {

using zanbar::cli::testing::Slurp;

// Starts the program through ZanbarProcess and compares its exit status, stdout and stderr with
// exact texts, then reads back the files it was asked to write. The expected messages keep the
// program's own spacing and punctuation, so a change of a single space fails here.
class ZanbarBinary : public zanbar::cli::testing::ZanbarProcess {};

TEST_F(ZanbarBinary, SolvePrintsTheWorkedSolution) {
  const auto run = Zanbar({"solve", "linear", "2", "0", "6"});
  EXPECT_EQ(run.status, 0);
  // The boxes give 2س+0=6. The zero term is left out of the printed equation, and 6 divided by 2
  // gives 3.
  EXPECT_EQ(run.out,
            "حل المعادلة 2س=6\n**************************\nبما ان  2س=6\nبالقسمة على2\n"
            "اذا  س=3  \nمجموعة الحل =  {3}\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(ZanbarBinary, StatusTellsDoneAndStopped) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string out, err;
  };
  // A stopped command leaves stdout empty and explains itself on stderr. A box holding one space
  // and an empty one give different messages, and a zero coefficient is reported even though the
  // next box is not a number. For the pair graph 7 is still drawn and 8 is refused.
  const Case cases[] = {
      {{"solve", "linear", "0", "x", "1"}, 1, "", "عفوا .. يجب ان يكون معامل س  لا يساوى الصفر\n"},
      {{"solve", "linear", " ", "1", "2"}, 1, "", "عفوا ..يجب ادخال جميع الثوابت\n"},
      {{"solve", "linear", "", "1", "2"}, 1, "", "عفوا ...يجب ادخال الاعداد بطريقة سليمة \n"},
      {{"graph", "pair", " ", "5"},
       1,
       "",
       "يجب ادخال قيم س ، ص\nيجب التأكد من ادخال البيانات بصورة سليمة\n"},
      {{"graph", "pair", "8", "9"},
       1,
       "",
       "لا يمكن التمثيل لاحداثي سينى اكبر من 7 لصغر مساحة الشبكة\n"},
      {{"graph", "pair", "7", "-7"}, 0, "", ""},
      {{"--version"}, 0, "zanbar 1.0\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments.back());
    const auto run = Zanbar(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

TEST_F(ZanbarBinary, SaveAndImageOptionsWriteTheFiles) {
  const auto text = dir_ / "solution.txt";
  EXPECT_EQ(Zanbar({"solve", "linear", "1", "0", "4", "--save", text.string()}).status, 0);
  // windows-1256: the Arabic letters are single bytes, the lines end in CR LF.
  const std::string saved = Slurp(text);
  // Seventeen bytes are the whole first line: 11 letters at one byte each, two spaces, "=4" and CR
  // LF. UTF-8 would need two bytes for each letter.
  EXPECT_EQ(saved.substr(0, 17), "\xcd\xe1 \xc7\xe1\xe3\xda\xc7\xcf\xe1\xc9 \xd3=4\r\n");
  EXPECT_EQ(saved.substr(saved.size() - 5), "{4}\r\n");

  const auto bmp = dir_ / "pair.bmp";
  EXPECT_EQ(Zanbar({"graph", "pair", "1", "1", "-o", bmp.string()}).status, 0);
  EXPECT_EQ(Slurp(bmp).substr(0, 2), "BM");
  const auto png = dir_ / "pair.png";
  EXPECT_EQ(Zanbar({"graph", "pair", "1", "1", "-o", png.string()}).status, 0);
  // A PNG file begins with a byte that is not text, so its name is looked for from the second
  // byte; a BMP has its mark at the very start.
  EXPECT_EQ(Slurp(png).substr(1, 3), "PNG");
}

}  // namespace
