// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/working_checker.h"

#include <string>

#include "check/core/expression_value.h"
#include "check/core/line_parser.h"
#include "check/core/reasons.h"

namespace zanbar::check {
namespace {

Verdict UnreadableVerdict(const ParsedLine& line) {
  const int position = *line.unreadableAt;
  std::string reason =
      line.beyondReading.empty() ? reasons::Unreadable(position) : std::string(line.beyondReading);
  return {Mark::Unreadable, std::move(reason), false, position};
}

// Every statement of the line judged; the first wrong one decides.
Verdict CheckLine(Judge& judge, std::string_view text) {
  const ParsedLine line = ParseLine(text);
  if (line.unreadableAt) return UnreadableVerdict(line);
  if (line.statements.empty()) return {Mark::Remark};
  Verdict verdict{Mark::Correct};
  for (const auto& statement : line.statements) {
    Verdict one;
    try {
      one = judge.JudgeStatement(line, statement);
    } catch (const detail::Failure& failure) {
      one = {Mark::Wrong, failure.reason};
    }
    if (one.mark == Mark::Wrong) return one;
    if (one.mark == Mark::Rounded) verdict.mark = Mark::Rounded;
    verdict.finalAnswer = one.finalAnswer;
  }
  return verdict;
}

}  // namespace

WorkingChecker::WorkingChecker(const Problem& problem) : judge_(problem.judge->Fresh()) {}

Verdict WorkingChecker::CheckNext(std::string_view line) {
  if (++linesChecked_ > kLongestWorking) {
    finished_ = false;
    return {Mark::Unreadable, std::string(reasons::kWorkingTooLong)};
  }
  Verdict verdict = CheckLine(*judge_, line);
  if (verdict.mark != Mark::Remark)
    finished_ =
        (verdict.mark == Mark::Correct || verdict.mark == Mark::Rounded) && verdict.finalAnswer;
  return verdict;
}

}  // namespace zanbar::check
