// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/core/solution_file.h"

#include <gtest/gtest.h>

#include <string>

#include "output/core/windows_1256.h"
#include "output/tests/solution_sample.h"

namespace zanbar::output {
namespace {

// Checks how a solution's text becomes the bytes of a saved file and how the file gets its name.
// Most tests run a table of cases through one function, with SCOPED_TRACE naming the row that
// failed. Windows1256 is tested alone on UTF-8 input first; SolutionFileBytes is then compared
// with a fixture file and with a blank text. WithDefaultExtension works on path strings.
TEST(Windows1256, MapsEachCharacterToItsByteAndReplacesTheRest) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string expected;
  };
  const Case cases[] = {
      {"ascii", "x = 2.5", "x = 2.5"},
      {"arabic letters", "اس", "\xC7\xD3"},
      {"times, divide, arabic comma", "× ÷ ،", "\xD7 \xF7 \xA1"},
      {"euro sign", "€", "\x80"},
      {"CR LF kept", "ا\r\nس", "\xC7\r\n\xD3"},
      {"no byte for it", "ا中س", "\xC7?\xD3"},
      {"outside the basic plane", "1😀2", "1?2"},
      {"stray byte",
       "a\xFF"
       "b",
       "a?b"},
      {"cut short at the end", "ab\xD8", "ab?"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Windows1256(c.utf8), c.expected);
  }
}

// A malformed sequence costs its own bad bytes only; what follows them is kept.
TEST(Windows1256, KeepsTheTextAfterAnInvalidByte) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string expected;
  };
  // One question mark stands for each bad byte, so F4 90 80 80 gives four, while a valid character
  // without a byte, such as 中, gives one. The literals are split after an escape because a
  // following a, b, c or d would be read as another hex digit.
  const Case cases[] = {
      {"three-byte lead before ascii",
       "\xE0"
       "cd",
       "?cd"},
      {"four-byte lead before arabic",
       "\xF0"
       "اس",
       "?\xC7\xD3"},
      {"two-byte lead before ascii",
       "a\xD8"
       "b",
       "a?b"},
      {"lead and one continuation cut short",
       "\xE2\x82"
       "ab",
       "??ab"},
      {"overlong form",
       "\xC0\xAF"
       "x",
       "??x"},
      {"encoded surrogate",
       "\xED\xA0\x80"
       "x",
       "???x"},
      {"beyond the last code point",
       "\xF4\x90\x80\x80"
       "x",
       "????x"},
      {"cut short at the end", "س\xF0\x9F\x98", "\xD3???"},
      {"no byte for it, then invalid",
       "中\xE0"
       "a",
       "??a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Windows1256(c.utf8), c.expected);
  }
}

TEST(Windows1256, ConvertsTextLongerThanOneChunk) {
  std::string utf8;
  // Both characters take two bytes in UTF-8 and one in Windows-1256, so 4000 bytes go in and 2000
  // must come out.
  for (int i = 0; i < 1000; ++i) utf8 += "س×";
  std::string expected;
  for (int i = 0; i < 1000; ++i) expected += "\xD3\xD7";
  EXPECT_EQ(Windows1256(utf8), expected);
}

TEST(SolutionFileBytes, MatchesTheBytesOfTheIconvTool) {
  const std::string fixture = testing::ReadBytes(testing::FixturePath("solution_windows_1256.txt"));
  // ReadBytes gives an empty string for a file it cannot open, so a missing fixture stops the test
  // here.
  ASSERT_FALSE(fixture.empty());
  EXPECT_EQ(SolutionFileBytes(testing::SampleSolution), fixture);
}

TEST(SolutionFileBytes, BlankTextGivesOneSpaceAndCrLf) {
  EXPECT_EQ(SolutionFileBytes(" "), " \r\n");
}

// A dot counts when it lies in the last part of the path, after that part's first character:
// dir.v2/solution still gets .TXT. A trailing dot is reused, not doubled, and a path that names no
// file ("..", a closing slash, nothing) comes back unchanged.
TEST(WithDefaultExtension, AddsTheExtensionOnlyToANameWithout) {
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"/home/pupil/solution", "/home/pupil/solution.TXT"},
      {"/home/pupil/solution.txt", "/home/pupil/solution.txt"},
      {"/home/pupil/solution.doc", "/home/pupil/solution.doc"},
      {"/home/pupil/a.b.c", "/home/pupil/a.b.c"},
      {"/home/dir.v2/solution", "/home/dir.v2/solution.TXT"},
      {"/home/pupil/solution.", "/home/pupil/solution.TXT"},
      {"/home/pupil/.hidden", "/home/pupil/.hidden.TXT"},
      {"/home/pupil/.hidden.txt", "/home/pupil/.hidden.txt"},
      {"/home/pupil/..", "/home/pupil/.."},
      {"/home/pupil/", "/home/pupil/"},
      {"solution", "solution.TXT"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WithDefaultExtension(c.path, "TXT"), c.expected);
  }
}

}  // namespace
}  // namespace zanbar::output
