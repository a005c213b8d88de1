// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/core/reading_order.h"

#include <gtest/gtest.h>

#include <string>

namespace zanbar::entry {
namespace {

// The expected texts below write the isolate marks as '<' (left-to-right isolate), '@'
// (right-to-left isolate) and '>' (pop isolate), and a thin space as '_', characters none of
// the cases holds.
std::string Marked(std::string_view pattern) {
  std::string out;
  for (char c : pattern) {
    if (c == '<')
      out += "\u2066";
    else if (c == '@')
      out += "\u2067";
    else if (c == '>')
      out += "\u2069";
    else if (c == '_')
      out += "\u2009";
    else
      out += c;
  }
  return out;
}

struct Case {
  std::string_view text;
  Digits digits;
  std::string_view shown;
};

TEST(ForDisplay, MakesEveryNumberOneUnitWithItsSignBeforeIt) {
  const Case cases[] = {
      {"", Digits::Western, ""},
      {"5", Digits::Western, "<5>"},
      {"-1", Digits::Western, "@-<1>>"},
      {"\u22121", Digits::Western, "@\u2212<1>>"},
      {"+2", Digits::Western, "@+<2>>"},
      {"-1.5E+20", Digits::Western, "@-<1.5E+20>>"},
      {"1.5e-3", Digits::Western, "<1.5e-3>"},
      {".5", Digits::Western, "<.5>"},
      // A point no digit follows ends the sentence, and an E no digit follows is a letter.
      {"الحل هو 5.", Digits::Western, "الحل هو <5>."},
      {"5E", Digits::Western, "<5>E"},
      {"5E-", Digits::Western, "<5>E-"},
      // Pairs and sets: each element whole, the comma outside every number.
      {"(-3، 2.5)", Digits::Western, "(@-<3>>، <2.5>)"},
      {"(3، 2)", Digits::Western, "(<3>، <2>)"},
      // A comma right against a number is set apart from it.
      {"{3،2}", Digits::Western, "{<3>،_<2>}"},
      {"{3.2،-3.2}", Digits::Western, "{<3.2>،_@-<3.2>>}"},
      {"3،س", Digits::Western, "<3>،س"},
      {"{(2، 1)}", Digits::Western, "{(<2>، <1>)}"},
      // A minus after a term is an operator; after '=', '(', a space or a comma it is a sign.
      {"2س - 3 = 5", Digits::Western, "<2>س - <3> = <5>"},
      {"س-3", Digits::Western, "س-<3>"},
      {"3-2", Digits::Western, "<3>-<2>"},
      {"(2)-1", Digits::Western, "(<2>)-<1>"},
      {"س=-1", Digits::Western, "س=@-<1>>"},
      {"2 س+(-1)ص=5", Digits::Western, "<2> س+(@-<1>>)ص=<5>"},
      {"س^2", Digits::Western, "س^<2>"},
      {"(س ، ص)", Digits::Western, "(س ، ص)"},
      // Digits of any kind are shown in the kind asked for, the decimal point with them.
      {"٣٫٥", Digits::Western, "<3.5>"},
      {"۳۴", Digits::Western, "<34>"},
      {"-12.5", Digits::ArabicIndic, "@-<١٢٫٥>>"},
      {"1E+20", Digits::ArabicIndic, "<١E+٢٠>"},
      {"{٣، -2}", Digits::ArabicIndic, "{<٣>، @-<٢>>}"},
      {"الحل هو 5.", Digits::ArabicIndic, "الحل هو <٥>."},
      // A percent sign stays with its number: inside it in 0–9, the Arabic one after it in ٠–٩.
      {"✓ 97%", Digits::Western, "✓ <97%>"},
      {"-5%", Digits::Western, "@-<5%>>"},
      {"97%", Digits::ArabicIndic, "<٩٧>٪"},
      {"٩٧٪ و 3%", Digits::ArabicIndic, "<٩٧>٪ و <٣>٪"},
      {"٩٧٪", Digits::Western, "<97%>"},
      {"%5", Digits::Western, "%<5>"},
      // Marks already there are dropped, so a shown text shown again stays as it is.
      {"<5>", Digits::Western, "<5>"},
      {"@-<1>>", Digits::ArabicIndic, "@-<١>>"},
      // Broken UTF-8 passes through byte for byte.
      {"\xFF"
       "5",
       Digits::Western, "\xFF<5>"},
      {"5\xD9", Digits::Western, "<5>\xD9"},
      {"\xE2\x88", Digits::Western, "\xE2\x88"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const std::string shown = ForDisplay(Marked(c.text), c.digits);
    EXPECT_EQ(shown, Marked(c.shown));
    EXPECT_EQ(ForDisplay(shown, c.digits), shown);
  }
}

// A box's text keeps every character in its place, in the digits asked for; a left-to-right mark
// (written '|' below) follows an exponent's sign when Arabic-Indic digits come after it.
TEST(ForTypingBox, ShowsTheDigitsAskedForAndKeepsAnExponentsSignInPlace) {
  const auto marked = [](std::string_view pattern) {
    std::string out;
    for (char c : pattern) out += c == '|' ? std::string(LeftToRightMark) : std::string(1, c);
    return out;
  };
  const Case cases[] = {
      {"-1.5E+3", Digits::Western, "-1.5E+3"},
      {"-١٫٥E+٣", Digits::Western, "-1.5E+3"},
      {"-1.5E+3", Digits::ArabicIndic, "-١٫٥E+|٣"},
      {"١E-٥", Digits::ArabicIndic, "١E-|٥"},
      {"٢٫٥e٣", Digits::ArabicIndic, "٢٫٥e٣"},
      {"1.e-2", Digits::ArabicIndic, "١٫e-|٢"},
      {"۱E+5", Digits::ArabicIndic, "١E+|٥"},
      // No exponent: a sign after a letter that follows no digit, or before no digit.
      {"E-5", Digits::ArabicIndic, "E-٥"},
      {"2E-", Digits::ArabicIndic, "٢E-"},
      {"2س-3", Digits::ArabicIndic, "٢س-٣"},
      // Marks already there are dropped, and come back only where they are needed.
      {"-1E+|3", Digits::Western, "-1E+3"},
      {"1|E|+|3|", Digits::ArabicIndic, "١E+|٣"},
      // A byte that starts no character shows as U+FFFD, and broken bytes around a mark do not
      // join into a character when it is dropped.
      {"\xFF"
       "1E-2",
       Digits::ArabicIndic, "\uFFFD١E-|٢"},
      {"-2\xE2\x80|\x8E", Digits::Western, "-2\uFFFD\uFFFD\uFFFD"},
      {"", Digits::ArabicIndic, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const std::string shown = ForTypingBox(marked(c.text), c.digits);
    EXPECT_EQ(shown, marked(c.shown));
    EXPECT_EQ(ForTypingBox(shown, c.digits), shown);
  }
}

}  // namespace
}  // namespace zanbar::entry
