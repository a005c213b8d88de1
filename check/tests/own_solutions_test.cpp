// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own worked solutions, for random boxes of every size the sections answer, fed
// back to the checker: every line is right, rounded or words, and every working reaches the
// answer. The program's texts round (to two places, in single precision, to 15 digits); a
// reader of them must take each of those roundings for what it is.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "check/tests/section_working.h"
#include "entry/tests/recording_messages.h"
#include "graph/core/sheet_ops.h"
#include "output/core/solution_lines.h"
#include "sections/common/core/headless_section.h"
#include "sections/common/core/random.h"
#include "sections/section_table.h"

namespace zanbar::check {
namespace {

using Lines = std::vector<std::string>;

// A box as a pupil fills it: zero, small whole numbers, decimals with one to three places,
// negatives, and the large and small numbers the boxes also take.
std::string RandomBox(sections::Random& random) {
  const int kind = random.Between(0, 11);
  if (kind == 0) return "0";
  int places = 0;
  long long value = 0;
  if (kind <= 4) {
    value = random.Between(-20, 20);
  } else if (kind <= 7) {
    places = 1;
    value = random.Between(-300, 300);
  } else if (kind == 8) {
    places = 2;
    value = random.Between(-2000, 2000);
  } else if (kind == 9) {
    places = 3;
    value = random.Between(-99, 99);  // 0.001 to 0.099
  } else if (kind == 10) {
    value = random.Between(-99999, 99999);
  } else {
    places = 2;
    value = static_cast<long long>(random.Between(-99999, 99999)) * 100 + random.Between(0, 99);
  }
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  if (places > 0) {
    while (digits.size() <= static_cast<size_t>(places)) digits.insert(0, "0");
    digits.insert(digits.size() - static_cast<size_t>(places), ".");
  }
  return (negative ? "-" : "") + digits;
}

struct SectionRun {
  const char* command;
  size_t boxes;
};

TEST(OwnSolutions, EveryLineOfTheProgramsOwnSolutionIsRightAndReachesTheAnswer) {
  constexpr int kProblems = 1000;
  const SectionRun sections[] = {{"linear", 3}, {"linear2", 4}, {"system", 6}, {"quadratic", 3}};
  sections::Random random(20270102);
  for (const auto& run : sections) {
    SCOPED_TRACE(run.command);
    const auto& section = *sections::FindSection(run.command);
    int texts = 0, lines = 0, flagged = 0, reached = 0, attempts = 0;
    while (texts < kProblems && attempts++ < 20 * kProblems) {
      Lines boxes;
      for (size_t box = 0; box < run.boxes; ++box) boxes.push_back(RandomBox(random));
      entry::testing::RecordingMessages messages;
      graph::SheetRecorder sheet;
      const auto outcome =
          sections::RunSectionCommand(section, sections::Verb::Solve, boxes, messages, sheet);
      const Lines solution = output::SplitLines(outcome.solutionText);
      if (!outcome.completed || solution.empty()) continue;
      const auto problem = testing::SectionProblem(run.command, boxes);
      if (!problem.error.empty()) continue;
      ++texts;
      const auto report = CheckWorking(problem, solution);
      std::string name = run.command;
      for (const auto& box : boxes) name += " " + box;
      for (size_t index = 0; index < solution.size(); ++index) {
        ++lines;
        const Verdict& verdict = report.verdicts[index];
        if (verdict.mark != Mark::Wrong && verdict.mark != Mark::Unreadable) continue;
        ++flagged;
        ADD_FAILURE() << name << ": [" << solution[index] << "] " << verdict.reason;
      }
      reached += report.finished;
      if (!report.finished) ADD_FAILURE() << name << ": not reached";
    }
    std::cout << run.command << ": " << texts << " solutions, " << lines << " lines, " << flagged
              << " marked ✗ or ؟, " << reached << " reached\n";
    EXPECT_EQ(texts, kProblems);
  }
}

}  // namespace
}  // namespace zanbar::check
