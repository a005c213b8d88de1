// SPDX-License-Identifier: GPL-3.0-or-later
// Lines and workings beyond what the checker reads: each still gets one verdict that says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/core/line_parser.h"
#include "check/core/reasons.h"
#include "check/core/working_checker.h"
#include "check/tests/section_working.h"

namespace zanbar::check {
namespace {

using Lines = std::vector<std::string>;

// Feeds the checker lines that are too long or too deeply nested, and workings with too many
// lines, mostly in pairs that sit just inside and just outside a limit. Repeated builds the long
// lines, and each of them is checked as a working of its own.
std::string Repeated(std::string_view text, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

// 2س+3=7: س=2.
const Lines kBoxes = {"2", "3", "7"};

TEST(WorkingLimits, EachLineBeyondReadingGetsItsOwnVerdict) {
  const std::string rightLine = "2س+3=7";
  // The sizes are in bytes: rightLine is 7 bytes long, س taking two, so the padding brings it
  // exactly to kLongestLine. Nesting is read to 40 levels, and minus signs count like brackets: in
  // "- - -" the 41st sign is character 2×41-1=81, the position that the reason for 60 signs names.
  const struct {
    const char* name;
    std::string line;
    Mark mark;
    std::string reason;  // empty: only the mark is checked
  } cases[] = {
      {"12,000 opening brackets", Repeated("(", 12000) + "س=2", Mark::Unreadable,
       std::string(reasons::kLineTooLong)},
      {"20,000 brackets in pairs", Repeated("(", 10000) + "س" + Repeated(")", 10000) + "=2",
       Mark::Unreadable, std::string(reasons::kLineTooLong)},
      {"50,000 minus signs", Repeated("- ", 50000) + "س=2", Mark::Unreadable,
       std::string(reasons::kLineTooLong)},
      {"a 40 KB sum", Repeated("1+", 20000) + "س=7", Mark::Unreadable,
       std::string(reasons::kLineTooLong)},
      {"ten decimals in 32 KB", Repeated("0.1+", 10) + Repeated("1+", 16000) + "س=7",
       Mark::Unreadable, std::string(reasons::kLineTooLong)},
      {"a right line padded to the longest read",
       rightLine + std::string(kLongestLine - rightLine.size(), ' '), Mark::Correct, ""},
      {"one byte longer", rightLine + std::string(kLongestLine + 1 - rightLine.size(), ' '),
       Mark::Unreadable, std::string(reasons::kLineTooLong)},
      {"a right line in 40 brackets", Repeated("(", 40) + "2س+3" + Repeated(")", 40) + "=7",
       Mark::Correct, ""},
      {"41 brackets", Repeated("(", 41) + "2س+3" + Repeated(")", 41) + "=7", Mark::Unreadable,
       std::string(reasons::kNestedTooDeep)},
      {"60 minus signs", Repeated("- ", 60) + "س=2", Mark::Unreadable, reasons::Unreadable(81)},
      // 2س = 7 - 1 ± 0.5: س is 3 give or take a quarter, never 2, however the ten are rounded.
      {"ten decimals summing wrong", Repeated("0.1+", 10) + "2س=7", Mark::Wrong, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto report = testing::CheckSectionWorking(testing::kLinear, kBoxes, {c.line});
    // Exactly one verdict, even for a refused line; it also makes the index below valid.
    ASSERT_EQ(report.verdicts.size(), 1u);
    EXPECT_EQ(report.verdicts[0].mark, c.mark) << report.verdicts[0].reason;
    if (!c.reason.empty()) {
      EXPECT_EQ(report.verdicts[0].reason, c.reason);
    }
  }
}

// Past the longest working each line is refused, and the working is not finished by a right
// answer there.
TEST(WorkingLimits, LinesPastTheLongestWorkingAreRefused) {
  Lines lines(kLongestWorking - 1, "2س+3=7");
  // Fills the last place that is still read, so the answer counts.
  lines.emplace_back("س=2");
  const auto within = testing::CheckSectionWorking(testing::kLinear, kBoxes, lines);
  ASSERT_EQ(within.verdicts.size(), kLongestWorking);
  EXPECT_EQ(within.verdicts.back().mark, Mark::Correct);
  EXPECT_TRUE(within.finished);

  // Pushes the earlier س=2 one place past the limit. With the line added next, two right answers
  // stand beyond it.
  lines.insert(lines.begin(), "بالقسمة على 2");
  lines.emplace_back("س=2");
  const auto beyond = testing::CheckSectionWorking(testing::kLinear, kBoxes, lines);
  ASSERT_EQ(beyond.verdicts.size(), kLongestWorking + 2);
  // Indexes count from 0, so kLongestWorking is the first line past the limit.
  for (size_t line = kLongestWorking; line < beyond.verdicts.size(); ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(beyond.verdicts[line].mark, Mark::Unreadable);
    EXPECT_EQ(beyond.verdicts[line].reason, reasons::kWorkingTooLong);
  }
  // The same answer that finished the shorter working must not count once it stands past the
  // limit.
  EXPECT_FALSE(beyond.finished);
}

}  // namespace
}  // namespace zanbar::check
