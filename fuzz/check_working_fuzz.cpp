// SPDX-License-Identifier: GPL-3.0-or-later
// Any boxes and any working through the checker of every section that has one: it never
// crashes or throws, and every line gets exactly one verdict, the same whether the working
// is judged whole or a line at a time as the command line does.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/core/line_parser.h"
#include "check/core/problem.h"
#include "check/core/reasons.h"
#include "check/core/working_checker.h"
#include "entry/core/number_text.h"
#include "fuzz/fuzz_check.h"
#include "sections/section_table.h"

namespace {

using namespace zanbar;

std::vector<const sections::Section*> CheckedSections() {
  std::vector<const sections::Section*> checked;
  for (const auto& section : sections::AllSections())
    if (section.checkProblem) checked.push_back(&section);
  return checked;
}

bool SameVerdict(const check::Verdict& a, const check::Verdict& b) {
  return a.mark == b.mark && a.reason == b.reason && a.finalAnswer == b.finalAnswer &&
         a.position == b.position;
}

void CheckOne(const sections::Section& section, std::string_view input) {
  // The box texts come first, each ended by a NUL byte; missing ones are blank. The working
  // follows, a line to each LF.
  std::vector<std::string> boxes;
  size_t start = 0;
  for (size_t box = 0; box < section.boxes.size(); ++box) {
    if (start > input.size()) {
      boxes.emplace_back(entry::BlankMark);
      continue;
    }
    const size_t end = std::min(input.find('\0', start), input.size());
    boxes.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  std::vector<std::string> lines;
  while (start < input.size()) {
    const size_t end = std::min(input.find('\n', start), input.size());
    lines.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }

  const check::Problem problem = section.checkProblem(boxes);
  FUZZ_REQUIRE(problem.error.empty() == (problem.judge != nullptr));
  const check::CheckReport report = check::CheckWorking(problem, lines);
  if (!problem.judge) {
    FUZZ_REQUIRE(report.verdicts.empty() && report.problem == problem.error);
    return;
  }
  FUZZ_REQUIRE(report.verdicts.size() == lines.size());
  check::WorkingChecker checker(problem);
  for (size_t line = 0; line < lines.size(); ++line) {
    const check::Verdict& verdict = report.verdicts[line];
    FUZZ_REQUIRE(SameVerdict(checker.CheckNext(lines[line]), verdict));
    const bool needsReason =
        verdict.mark == check::Mark::Wrong || verdict.mark == check::Mark::Unreadable;
    FUZZ_REQUIRE(needsReason != verdict.reason.empty());
    if (line >= check::kLongestWorking)
      FUZZ_REQUIRE(verdict.reason == check::reasons::kWorkingTooLong);
    else if (lines[line].size() > check::kLongestLine)
      FUZZ_REQUIRE(verdict.reason == check::reasons::kLineTooLong);
  }
  FUZZ_REQUIRE(checker.Finished() == report.finished);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<const sections::Section*> sections = CheckedSections();
  if (size == 0 || sections.empty()) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    CheckOne(*sections[data[0] % sections.size()], input);
  } catch (...) {
    FUZZ_REQUIRE(!"the checker threw");
  }
  return 0;
}
