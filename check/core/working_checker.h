// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/core/judge.h"
#include "check/core/notation.h"
#include "check/core/problem.h"
#include "check/core/verdict.h"

// A working checked line by line: each line read (line_parser.h), judged by the problem's judge,
// and marked; then whether the answer is reached.
namespace zanbar::check {

// The most lines of a working that are judged; each line past them is refused.
inline constexpr size_t kLongestWorking = 200;

// Judges a pupil's working a line at a time, as the lines come, each with what the lines
// before it established.
class WorkingChecker {
 public:
  // The problem must state an equation: its judge is copied fresh, so the problem can be
  // checked again.
  explicit WorkingChecker(const Problem& problem);

  Verdict CheckNext(std::string_view line);
  // The last marked line so far is a correct final answer.
  bool Finished() const { return finished_; }
  // The line, counted from 1, whose verdict may still change with the lines after it: a root
  // given alone, its partner to follow. 0 when none waits.
  // The closing line for the lines so far: praise only for a finished working with no line
  // marked wrong or unreadable; otherwise what is still missing, when the judge can tell.
  std::string Closing() const;
  // The next step from the last right line, for a hint when no line is wrong.
  Hint NextStep() const;

 private:
  Verdict CheckLine(std::string_view text);
  Verdict Unreadable(const ParsedLine& line) const;
  // A wrong line that follows correctly from the last wrong one says so.
  void NameCarriedError(const ParsedLine& line, Verdict& verdict);
  void FollowRounding(const ParsedLine& line, Verdict& verdict);
  void NoteRounding(const ParsedLine& line, Mark mark);
  void NoteStatedValues(const ParsedLine& line, Mark mark);
  void GatherPair(const ParsedLine& line, Verdict& verdict);
  void KeepTheAnswerBack(const ParsedLine& line, Verdict& verdict) const;
  int OriginOf(int line);

  struct StatedValue {
    Rational value;
    Mark mark;
    int line;
  };

  std::unique_ptr<Judge> judge_;
  std::vector<Rational> exactNumbers_;
  std::vector<std::pair<int, int>> exactRoles_;
  size_t linesChecked_ = 0;
  bool finished_ = false;
  bool rootsNamed_ = false;       // a line named the roots "س1" and "س2"
  bool lastLineChecks_ = false;   // the last line only checks arithmetic, "2×2+3=7"
  detail::WorkingHabits habits_;  // the notation the lines so far used
  bool anyFlagged_ = false;       // a line so far was marked wrong or unreadable
  bool roundedBefore_ = false;    // a line so far was right once read as rounded
  // The judge of the last wrong line's equation, while the lines after it follow it.
  std::unique_ptr<Judge> error_;
  // The judge of the last rounded line's equation, while the lines after it carry its rounding.
  std::unique_ptr<Judge> rounded_;
  std::map<Unknown, StatedValue> stated_;  // the value a line gave an unknown alone, last
  std::map<int, int> carriedFrom_;         // each line carrying an error: where it started
  int carriedOrigin_ = 0;                  // the start of the chain OriginOf last named
  int errorLine_ = 0;
  Hint errorHint_;
};

// Checks the pupil's lines against the problem. A problem with an error gives a report with
// that error and its equations, and no verdicts.
CheckReport CheckWorking(const Problem& problem, const std::vector<std::string>& lines);

}  // namespace zanbar::check
