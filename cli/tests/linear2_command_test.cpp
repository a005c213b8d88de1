// SPDX-License-Identifier: GPL-3.0-or-later
// The two-unknown section from the command line: its texts, messages and exit status.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cli/tests/zanbar_process.h"

namespace zanbar::cli::testing {
namespace {

constexpr const char* kMissing = "عفوا ..يجب ادخال جميع البيانات\n";
constexpr const char* kCheck = "يجب التأكد من ادخال البيانات بصورة سليمة\n";
constexpr const char* kNoEquation = "لا يمكن تكوين معادلة\n";
constexpr const char* kTooSmall = "لا يمكن التمثيل البيانى لصغر مساحة الورقة البيانية\n";
constexpr const char* kXConstant = "فى هذه المعادلة قيمة س تكون ثابتة و   قيمة ص اي عدد حقيقي  \n";
constexpr const char* kNumbers = "يجب ادخال ارقام\n";
constexpr const char* kCutOff = "عفوا...لا يمكن ظهور المساقط كاملة لصغر مساحة الشكل البيانى\n";
constexpr const char* kAssumeX = " يجب فرض قيمة للمتغير س\n";

using Linear2Command = ZanbarProcess;

std::string Spaces(size_t count) { return std::string(count, ' '); }

TEST_F(Linear2Command, SolvePrintsTheWorkedSolution) {
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
  };
  const Case cases[] = {
      {{"solve", "linear2", "2", "2", "10", "3"},
       "   حل المعادلة\n********************\n2س+(2)ص=10\n"
       "و هذه معادلة لها عدد لا نهائى من الحلول و لايجاد احد هذه الحلول:\n"
       "بفرض أن س =3\nاذا   2×3+(2)ص=10\nاذا   6+(2)ص=10\n اذا    2ص=10+(-6)\n اذا    2ص=4\n"
       "  بالقسمة على2       اذا  ص=2\n  اذا احد حلول المعادلة هو: \n" +
           Spaces(21) + "(3،   2)\n"},
      // The assumed x as read, so the pair satisfies the equation.
      {{"solve", "linear2", "2", "-2", "5", "1.25"},
       "   حل المعادلة\n********************\n2س+(-2)ص=5\n"
       "و هذه معادلة لها عدد لا نهائى من الحلول و لايجاد احد هذه الحلول:\n"
       "بفرض أن س =1.25\nاذا   2×1.25+(-2)ص=5\nاذا   2.5+(-2)ص=5\n اذا    -2ص=5+(-2.5)\n"
       " اذا    -2ص=2.5\n  بالقسمة على-2       اذا  ص=-1.2\n  اذا احد حلول المعادلة هو: \n" +
           Spaces(21) + "(1.25،   -1.2)\n"},
      {{"solve", "linear2", "0", "1", "-3", "7"},
       "   حل المعادلة\n********************\n  ص=-3\n"
       "هذه المعادلة تعتبر حالة خاصة فعند التعويض عن س بأي عدد حقيقى فأن ص=-3و هذه المعادلة "
       "لها عدد لا نهائى من الحلول و لايجاد احد هذه الحلول :\n"
       "نفرض أن س=7\nاذا   ص=-3\n  اذا احد حلول المعادلة هو : \n" +
           Spaces(16) + "(7،  -3)\n"},
      {{"solve", "linear2", "2", "0", "5", "9"},
       "   حل المعادلة\n********************\n2س=5\n"
       "هذه المعادلة حالة خاصة فقيمة س دائما قيمة ثابتة تساوى 2.5و قيمة ص أي عدد حقيقي و هى "
       "معادلة لها عدد لا نهائى من الحلول و لايجاد احد هذه الحلول:\n"
       "  2س=5     بالقسمة على2\nاذا   س= 2.5\nبفرض أن ص= 0\n  اذا احد حلول المعادلة هو : \n" +
           Spaces(26) + "(2.5،  0)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[2] + " " + c.arguments[3]);
    const auto run = Zanbar(c.arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(Linear2Command, StatusAndMessagesInTheWindowsOrder) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string out, err;
  };
  const Case cases[] = {
      {{"solve", "linear2", "0", "0", "5", "1"}, 1, "", kNoEquation},
      {{"solve", "linear2", "2", "0", "5", " "}, 1, "", kAssumeX},
      {{"solve", "linear2", " ", "1", "5", "1"}, 1, "", kCheck},
      // The window was shown but keeps its old text: nothing to print.
      {{"solve", "linear2", "2", "3", "junk", "1"}, 1, "", kCheck},
      // The line, then its projections, since the button ended enabled.
      {{"graph", "linear2", "2", "3", "6", "1"}, 0, "", ""},
      {{"graph", "linear2", "0", "2", "20", "1"}, 0, "", kTooSmall},
      {{"graph", "linear2", "2", "3", "6", "9"}, 0, "", kCutOff},
      {{"graph", "linear2", "1", "1", "9.5", "-9"}, 0, "", std::string(kTooSmall) + kCutOff},
      // The projections stop on the blank-marked x.
      {{"graph", "linear2", "2", "3", "6", " "}, 1, "", kNumbers},
      {{"graph", "linear2", "1", "1", "9.5", ""}, 1, "", std::string(kTooSmall) + kNumbers},
      // A vertical line writes the assumed-x box and leaves the projections off.
      {{"graph", "linear2", "2", "0", "5", "1"}, 0, "2.5\n", kXConstant},
      // Written with the text it already held: still the handler's answer.
      {{"graph", "linear2", "2", "0", "5", "2.5"}, 0, "2.5\n", kXConstant},
      {{"graph", "linear2", "-2", "0", "15", " "},
       0,
       "-7.5\n",
       std::string(kXConstant) + kTooSmall},
      {{"graph", "linear2", " ", "1", "2", "1"}, 1, "", kMissing},
      {{"graph", "linear2", "0", "0", "2", "1"}, 1, "", kNoEquation},
      {{"graph", "linear2", "1", "2", "junk", "1"}, 1, "", kCheck},
  };
  for (const auto& c : cases) {
    std::string name;
    for (const auto& argument : c.arguments) name += "[" + argument + "]";
    SCOPED_TRACE(name);
    const auto run = Zanbar(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

TEST_F(Linear2Command, SaveWritesTheSolutionFile) {
  const auto file = dir_ / "solution.txt";
  const auto run = Zanbar({"solve", "linear2", "2", "-2", "5", "1.25", "--save", file.string()});
  EXPECT_EQ(run.status, 0);
  // windows-1256: the Arabic comma is one byte, and the file ends in CR LF.
  const std::string saved = Slurp(file);
  const std::string last = Spaces(21) + "(1.25\xa1   -1.2)\r\n";
  ASSERT_GE(saved.size(), last.size());
  EXPECT_EQ(saved.substr(saved.size() - last.size()), last);
  EXPECT_EQ(saved.substr(0, 5), "   \xcd\xe1");
}

// The pixel at (x, y) from the top of an uncompressed 24- or 32-bit bitmap, as 0xRRGGBB.
uint32_t BitmapPixel(const std::string& bmp, int x, int y) {
  const auto number = [&bmp](size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bmp[at + i]);
    return value;
  };
  const uint32_t offset = number(10, 4);
  const auto height = static_cast<int32_t>(number(22, 4));
  const uint32_t width = number(18, 4), bytesPerPixel = number(28, 2) / 8;
  const uint32_t stride = (width * bytesPerPixel + 3) / 4 * 4;
  const int row = height > 0 ? height - 1 - y : y;
  const size_t at = offset + static_cast<size_t>(row) * stride + x * bytesPerPixel;
  return number(at, 3);
}

TEST_F(Linear2Command, TheSavedSheetHoldsTheLineAndItsProjections) {
  const auto file = dir_ / "sheet.bmp";
  // 2x - 2y = 5 at x = 1: the point (1, -1.5), pixels (252, 266).
  const auto run = Zanbar({"graph", "linear2", "2", "-2", "5", "1", "-o", file.string()});
  ASSERT_EQ(run.status, 0);
  const std::string bmp = Slurp(file);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  constexpr uint32_t kLightCyan = 0x00ffff;
  int across = 0, down = 0;
  for (int x = 226; x < 250; ++x) across += BitmapPixel(bmp, x, 266) == kLightCyan;
  for (int y = 226; y < 264; ++y) down += BitmapPixel(bmp, 252, y) == kLightCyan;
  // Dashed: part of each segment, not all of it.
  EXPECT_GT(across, 4);
  EXPECT_LT(across, 24);
  EXPECT_GT(down, 8);
  EXPECT_LT(down, 38);
}

}  // namespace
}  // namespace zanbar::cli::testing
