#include "output/core/solution_lines.h"

#include <gtest/gtest.h>

namespace zanbar::output {
namespace {

TEST(SolutionLines, JoinAndSplitAreInverse) {
  struct Case {
    std::vector<std::string> lines;
    std::string text;
  };
  const Case cases[] = {
      {{"حل المعادلة 2س=6", "****", "اذا  س=3  "}, "حل المعادلة 2س=6\r\n****\r\nاذا  س=3  "},
      {{"one"}, "one"},
      {{""}, ""},
      // Empty lines and a lone LF inside a line stay as they are.
      {{"a", "", "b\nc", ""}, "a\r\n\r\nb\nc\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JoinLines(c.lines), c.text);
    EXPECT_EQ(SplitLines(c.text), c.lines);
  }
}

}  // namespace
}  // namespace zanbar::output
