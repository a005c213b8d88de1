// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/core/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zanbar::entry::PrintableLines;
using zanbar::entry::PrintableText;

// Expected forms written by hand from the UTF-8 rules: a byte that cannot start or continue a
// sequence, an overlong form, a surrogate and a code point past U+10FFFF are each replaced, one
// U+FFFD a byte.
TEST(PrintableText, EscapesControlsAndReplacesInvalidUtf8) {
  const std::string replaced = "\xEF\xBF\xBD";
  const struct {
    std::string in;
    std::string text;   // PrintableText
    std::string lines;  // PrintableLines
  } cases[] = {
      {"خطية 2 3 7", "خطية 2 3 7", "خطية 2 3 7"},
      {"\x1b[2J\x1b]0;PWNED\a 1 2", "\\x1b[2J\\x1b]0;PWNED\\x07 1 2",
       "\\x1b[2J\\x1b]0;PWNED\\x07 1 2"},
      {std::string("a\0b", 3), "a\\x00b", "a\\x00b"},
      {"one\ntwo\tthree\r", "one\\x0atwo\\x09three\\x0d", "one\ntwo\tthree\\x0d"},
      {"\x7f", "\\x7f", "\\x7f"},
      {"\xC2\x9B"
       "31m",
       "\\xc2\\x9b31m", "\\xc2\\x9b31m"},    // U+009B, the C1 escape
      {"\xC2\xA0", "\xC2\xA0", "\xC2\xA0"},  // U+00A0 is printable
      {"\xff x", replaced + " x", replaced + " x"},
      {"\xC0\xAF", replaced + replaced, replaced + replaced},  // overlong '/'
      {"\xED\xA0\x80", replaced + replaced + replaced, replaced + replaced + replaced},
      {"\xF4\x90\x80\x80", replaced + replaced + replaced + replaced,
       replaced + replaced + replaced + replaced},
      {"\xD8", replaced, replaced},  // cut short at the end
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(PrintableText(c.in));
    EXPECT_EQ(PrintableText(c.in), c.text);
    EXPECT_EQ(PrintableLines(c.in), c.lines);
  }
}

}  // namespace
