// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/core/solution_lines.h"

#include <gtest/gtest.h>

namespace zanbar::output {
namespace {

TEST(SolutionLines, JoinAndSplitAreInverseAndLineFeedsEndTheSameLines) {
  struct Case {
    std::vector<std::string> lines;
    std::string text;
    std::string lineFeedText;
  };
  const Case cases[] = {
      {{"حل المعادلة 2س=6", "****", "اذا  س=3  "},
       "حل المعادلة 2س=6\r\n****\r\nاذا  س=3  ",
       "حل المعادلة 2س=6\n****\nاذا  س=3  "},
      {{"one"}, "one", "one"},
      {{""}, "", ""},
      // Empty lines, a lone LF and a lone CR inside a line stay as they are.
      {{"a", "", "b\nc\rd", ""}, "a\r\n\r\nb\nc\rd\r\n", "a\n\nb\nc\rd\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JoinLines(c.lines), c.text);
    EXPECT_EQ(SplitLines(c.text), c.lines);
    EXPECT_EQ(LineFeedText(c.text), c.lineFeedText);
  }
}

}  // namespace
}  // namespace zanbar::output
