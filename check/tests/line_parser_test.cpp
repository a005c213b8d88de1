// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/line_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace zanbar::check {
namespace {

// A line as its statements: E for equations with their group sizes ("E1|1" is "a أو b"),
// A an assumption, S a set with its element sizes, Z the empty set, I endless.
std::string Shape(const ParsedLine& line) {
  if (line.unreadableAt) return "unreadable at " + std::to_string(*line.unreadableAt);
  std::string shape;
  for (const auto& s : line.statements) {
    if (!shape.empty()) shape += " ";
    switch (s.kind) {
      case Statement::Kind::Equations:
      case Statement::Kind::Assumption:
        shape += s.kind == Statement::Kind::Equations ? "E" : "A";
        for (size_t g = 0; g < s.groups.size(); ++g)
          shape += (g ? "|" : "") + std::to_string(s.groups[g].size());
        break;
      case Statement::Kind::Set:
        shape += "S";
        for (const auto& element : s.elements) shape += std::to_string(element.size());
        break;
      case Statement::Kind::EmptySet:
        shape += "Z";
        break;
      case Statement::Kind::Endless:
        shape += "I";
        break;
      case Statement::Kind::Named:
        shape += "N" + std::to_string(s.groups.empty() ? 0 : s.groups[0].size());
        break;
    }
  }
  return shape.empty() ? "remark" : shape;
}

TEST(ParseLine, ShapesOfTheProgramsOwnLines) {
  const struct {
    const char* line;
    const char* shape;
  } cases[] = {
      {"حل المعادلة 3س+(1)=2", "E1"},
      {"**************************", "remark"},
      {"بالقسمة على2", "remark"},
      {"باضافة المعكوس الجمعى للعدد-3", "remark"},
      {"اذا  س=0.33", "E1"},
      {"مجموعة الحل =  {0.33}", "S1"},
      {"     ---الحل---  ", "remark"},
      {"اذا  س+(-3)=0       أو   س+(-2)=0", "E1|1"},
      {"   اذا  س=2    أوس=-2", "E1|1"},
      {"   اذامجموعة الحل={3،2}", "S11"},
      {"  2س+(1)ص=5-------(2)", "E1"},
      {"    بالقسمة على3      اذاص=0.3", "E1"},
      {"بضرب المعادلة الاولى فى2و ضرب المعادلة الثانية فى -3ينتج أن", "remark"},
      {"_________________  بالجمع ", "remark"},
      {" اذا  مجموعة الحل = {(0.7،  -0.5)}", "S2"},
      {"بفرض أن س =3", "A1"},
      {"نفرض أن س=7", "A1"},
      {"  بالقسمة على2       اذا  ص=2", "E1"},
      {"                     (3،   2)", "S2"},
      {"اذا 2ص=5     بالقسمة على2", "E1"},
      {"لا يوجد حل و يمثلهما بيانيا خطين مستقيمين متوازيين", "Z"},
      {"مجموعة غير منتهية من الحلول و تمثيلهما بيانيا خطين مستقيمين منطبقين", "I"},
      {"حيث أن المنحنى لا يقطع محور السينات لذلك فان مجموعة حل هذه المعادلة مجموعة خالية ", "Z"},
      {"هذه المعادلة حالة خاصة فقيمة س دائما قيمة ثابتة تساوى 4و قيمة ص أي عدد حقيقي", "remark"},
      {"س=2 و ص=3", "E2"},
      {"س=6÷2=3", "E2"},
      {"{}", "Z"},
      {"", "remark"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Shape(ParseLine(c.line)), c.shape);
  }
}

// N for a named value with the links of its chain.
TEST(ParseLine, ShapesOfThePupilsNotations) {
  const struct {
    const char* line;
    const char* shape;
  } cases[] = {
      {"x^2-5x+6=0", "E1"},
      {"س²=9", "E1"},
      {"س=±3", "E1|1"},
      {"س = (3 ± √5)/2", "E1|1"},
      {"س1 = 2 ، س2 = 3", "E1|1"},
      {"س₁=2 ، س₂=3", "E1|1"},
      {"س=2، س=3", "E1|1"},
      {"س=2 ص=1", "E2"},
      {"س=2، ص=1", "E2"},
      {"س=2، ومنها", "E1"},
      {"المميز = 25 - 24 = 1", "N1"},
      {"Δ = 1", "N0"},
      {"الطرف الأيمن = 2×2+3 = 7 = الطرف الأيسر", "N1"},
      {"2س+ص=5 ....(1)", "E1"},
      {"(1)  2س+ص=5", "E1"},
      {"من (2): س = 1 + ص", "E1"},
      {"بالتعويض في (1): 2س=4", "E1"},
      {"بالتعويض عن س=3", "A1"},
      {"عندما س=2", "A1"},
      {"لتكن س=2", "A1"},
      {"إذا كانت س=3", "A1"},
      {"س = 4 +  ( 4 )", "E1"},
      {"س = 2 1/2", "E1"},
      {"∅", "Z"},
      {"لا يوجد حل حقيقي", "Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Shape(ParseLine(c.line)), c.shape);
  }
  // "س2" is x² until the working names its roots.
  EXPECT_EQ(ParseLine("س2=3").branch, Branch::None);
  EXPECT_EQ(ParseLine("س2=3", true).branch, Branch::Continues);
  EXPECT_EQ(ParseLine("س1=2").branch, Branch::Opens);
  EXPECT_TRUE(ParseLine("س1=2").namesRoots);
  EXPECT_EQ(ParseLine("إما س-2=0 ومنها س=2").branch, Branch::Opens);
  EXPECT_EQ(ParseLine("أو س=3").branch, Branch::Continues);
}

TEST(ParseLine, SpacingDigitsAndSeparatorsDoNotMatter) {
  const ParsedLine plain = ParseLine("2س+(-3)=0.5");
  for (const char* variant : {"2س+(-3)=0.5", " 2 س + ( - 3 ) = 0.5 ", "٢س+(-٣)=٠٫٥", "۲س+(-۳)=0٫5",
                              "2س + (−3) = 0.5", "2\tس+(-3)=0.5"}) {
    SCOPED_TRACE(variant);
    const ParsedLine line = ParseLine(variant);
    ASSERT_EQ(Shape(line), "E1");
    ASSERT_EQ(line.numbers.size(), plain.numbers.size());
    for (size_t i = 0; i < line.numbers.size(); ++i) {
      EXPECT_EQ(line.numbers[i].value, plain.numbers[i].value);
      EXPECT_EQ(line.numbers[i].decimals, plain.numbers[i].decimals);
    }
  }
}

TEST(ParseLine, UnreadableLinesSayWhere) {
  const struct {
    const char* line;
    int position;
  } cases[] = {
      {"2z+3=5", 2},   // a letter that is no unknown
      {"ع=2", 1},      // likewise, named before "="
      {"س^3=8", 2},    // no power but the square
      {"س=3#", 4},     // a sign the program never writes
      {"2س+=5", 4},    // an operator with nothing after it
      {"س=(3", 5},     // a bracket left open: the end of the line
      {"=5", 1},       // no left side
      {"س3=5", 2},     // only 2 squares
      {"2 3س=6", 3},   // two numbers side by side
      {"{3،}", 4},     // an empty place in a set
      {"(س2)2=1", 5},  // a square of a square
      {"س=\xff", 3},   // a byte that is not UTF-8
      {"س=4\xc0\xaf"
       "2",
       4},                        // "/" spelt in two bytes: overlong, not a slash
      {"س=\xe0\x80\xb2", 3},      // "2" spelt in three bytes
      {"س=\xed\xa0\x80", 3},      // a surrogate half
      {"س=\xf4\x90\x80\x80", 3},  // past the last code point
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ParsedLine line = ParseLine(c.line);
    ASSERT_TRUE(line.unreadableAt.has_value());
    EXPECT_EQ(*line.unreadableAt, c.position);
  }
  EXPECT_EQ(ParseLine("ع=2").unreadableHint, "ع");
}

TEST(ParseLine, NumbersKeepHowTheyWereWritten) {
  const ParsedLine line = ParseLine("س=2.50 أو س=٣");
  ASSERT_EQ(line.numbers.size(), 2u);
  EXPECT_EQ(line.numbers[0].value, Rational(5, 2));
  EXPECT_EQ(line.numbers[0].decimals, 2);
  EXPECT_EQ(line.numbers[0].position, 3);
  EXPECT_EQ(line.numbers[1].value, 3);
  EXPECT_EQ(line.numbers[1].decimals, 0);
}

}  // namespace
}  // namespace zanbar::check
