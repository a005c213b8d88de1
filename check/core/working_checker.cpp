// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/working_checker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "check/core/arithmetic.h"
#include "check/core/expression_value.h"
#include "check/core/line_parser.h"
#include "check/core/reasons.h"

namespace zanbar::check {
namespace {

// Every statement of the line judged; the first wrong one decides.
Verdict JudgeLine(Judge& judge, const ParsedLine& line) {
  Verdict verdict{Mark::Correct};
  bool marked = false;
  for (const auto& statement : line.statements) {
    Verdict one;
    try {
      one = judge.JudgeStatement(line, statement);
    } catch (const detail::Failure& failure) {
      one = {Mark::Wrong, failure.reason, false, 0, failure.hint};
    } catch (const detail::Irrational&) {
      one = {Mark::Remark};
    }
    if (one.mark == Mark::Wrong) return one;
    if (one.mark == Mark::Remark) continue;
    marked = true;
    if (one.mark == Mark::Rounded) verdict.mark = Mark::Rounded;
    verdict.finalAnswer = one.finalAnswer;
    if (!one.note.empty()) verdict.note = one.note;
  }
  return marked ? verdict : Verdict{Mark::Remark};
}

// The numbers the question gives are exact however many decimals they have: 0.1 in
// "0.1س=1.4" is the question's 0.1, not some number near it. After "≈" the pupil says
// otherwise.
void MarkExactNumbers(ParsedLine& line, const std::vector<Rational>& exactNumbers) {
  for (auto& number : line.numbers)
    if (!number.rounded &&
        std::find(exactNumbers.begin(), exactNumbers.end(), number.value) != exactNumbers.end()) {
      number.decimals = 0;
      number.given = true;
    }
}

// The roundings the program's own texts make, for a line that fails as written: a number may
// be a value rounded to two places and written without its zeros ("س=0" for 0.0011, the pair
// (1، 1) for y = 1.033), or a value held in single precision and written with seven significant
// digits, its last ones dropped when they are zeros ("9.700001", "134558" for 134557.95); a
// double written with fifteen is within that too ("-7.68000000000001"). The question's own
// numbers stay exact. Whether any number is read anew.
bool ReadAsProgramRoundings(ParsedLine& line) {
  bool changed = false;
  for (auto& number : line.numbers) {
    if (number.given || number.rounded) continue;
    Rational width = number.decimals > 0 ? HalfUnit(number.decimals) : Rational(0);
    width = std::max(width, HalfUnit(2));
    if (number.value != 0) {
      // Two units of the seventh significant digit: the single-precision value's own error
      // and its printing.
      const int leading = static_cast<int>(std::floor(std::log10(std::abs(number.value.get_d()))));
      width = std::max(width, Rational(HalfUnit(6 - leading) * 4));
    }
    number.halfWidth = width;
    changed = true;
  }
  return changed;
}

}  // namespace

WorkingChecker::WorkingChecker(const Problem& problem)
    : judge_(problem.judge->Fresh()), exactNumbers_(problem.exactNumbers) {}

Verdict WorkingChecker::CheckNext(std::string_view line) {
  if (++linesChecked_ > kLongestWorking) {
    finished_ = false;
    anyFlagged_ = true;
    return {Mark::Unreadable, std::string(reasons::kWorkingTooLong)};
  }
  Verdict verdict = CheckLine(line);
  anyFlagged_ = anyFlagged_ || verdict.mark == Mark::Wrong || verdict.mark == Mark::Unreadable;
  // A check gives no answer and takes none away: "التحقق: 2×2+3=7" after "س=2"; nor does
  // the value it puts in, "عند س = 2".
  if (verdict.mark != Mark::Remark && !lastLineChecks_)
    finished_ =
        (verdict.mark == Mark::Correct || verdict.mark == Mark::Rounded) && verdict.finalAnswer;
  return verdict;
}

std::string WorkingChecker::Closing() const {
  if (finished_)
    return std::string(anyFlagged_ ? reasons::kFinishedWithSlips : reasons::kFinished);
  const std::string missing = judge_->MissingAtEnd();
  return std::string(reasons::kNotYet) + (missing.empty() ? "" : ": " + missing);
}

Verdict WorkingChecker::Unreadable(const ParsedLine& line) const {
  const int position = *line.unreadableAt;
  std::string reason =
      !line.beyondReading.empty() ? std::string(line.beyondReading)
      : line.unreadableHint.empty()
          ? reasons::Unreadable(position)
          : reasons::StrayLetter(position, line.unreadableHint, judge_->Unknowns());
  return {Mark::Unreadable, std::move(reason), false, position};
}

Verdict WorkingChecker::CheckLine(std::string_view text) {
  ParsedLine line = ParseLine(text, rootsNamed_, habits_);
  habits_.commaSeparates = habits_.commaSeparates || line.separatesWithComma;
  lastLineChecks_ = false;
  if (line.unreadableAt) return Unreadable(line);
  rootsNamed_ = rootsNamed_ || line.namesRoots;
  lastLineChecks_ =
      !line.statements.empty() &&
      std::all_of(line.statements.begin(), line.statements.end(),
                  [](const Statement& statement) {
                    return detail::IsArithmetic(statement) ||
                           statement.kind == Statement::Kind::Assumption;
                  });
  MarkExactNumbers(line, exactNumbers_);
  const int number = static_cast<int>(linesChecked_);
  judge_->StartLine(number);
  Verdict verdict = JudgeLine(*judge_, line);
  if (verdict.mark == Mark::Wrong && ReadAsProgramRoundings(line)) {
    Verdict rounded = JudgeLine(*judge_, line);
    if (rounded.mark == Mark::Correct) rounded.mark = Mark::Rounded;
    if (rounded.mark != Mark::Wrong) verdict = rounded;
  }
  if (verdict.mark == Mark::Wrong) {
    NameCarriedError(line, verdict);
  } else if (verdict.mark != Mark::Remark) {
    error_.reset();
  }
  return verdict;
}

void WorkingChecker::NameCarriedError(const ParsedLine& line, Verdict& verdict) {
  if (error_) {
    error_->StartLine(static_cast<int>(linesChecked_));
    const Verdict followed = JudgeLine(*error_, line);
    if (followed.mark == Mark::Correct || followed.mark == Mark::Rounded) {
      verdict.reason = reasons::CarriedForward(errorLine_);
      verdict.hint = {reasons::CarriedRule(errorLine_), reasons::LineName(errorLine_),
                      errorHint_.corrected};
      return;
    }
  }
  error_.reset();
  if (line.statements.size() != 1) return;
  error_ = judge_->JudgeOfLine(line, line.statements.front());
  errorLine_ = static_cast<int>(linesChecked_);
  errorHint_ = verdict.hint;
}

CheckReport CheckWorking(const Problem& problem, const std::vector<std::string>& lines) {
  CheckReport report;
  report.equations = problem.equations;
  report.problem = problem.error;
  if (!report.problem.empty() || !problem.judge) return report;
  WorkingChecker checker(problem);
  for (const auto& text : lines) report.verdicts.push_back(checker.CheckNext(text));
  report.finished = checker.Finished();
  report.closing = checker.Closing();
  return report;
}

}  // namespace zanbar::check
