// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "check/core/parsed_line.h"
#include "check/core/polynomial.h"
#include "check/core/verdict.h"

// What every kind of problem's judge does with a line: one judge for an equation in x
// (one_unknown_judge), in x and y (two_unknown_judge), and for two equations (system_judge).
namespace zanbar::check {

// The judge of one kind of problem. It remembers what the lines so far established (the last
// correct line, an assumed value), so each working is judged by a fresh copy.
class Judge {
 public:
  virtual ~Judge() = default;
  // The same judge before it has seen any line.
  virtual std::unique_ptr<Judge> Fresh() const = 0;
  // The verdict on one statement of a line; throws detail::Failure for a statement that
  // cannot be right.
  virtual Verdict JudgeStatement(const ParsedLine& line, const Statement& statement) = 0;
  // A judge whose equation is the one a wrong line states, to tell the lines that follow it
  // correctly; null when the line states no equation a judge can take.
  virtual std::unique_ptr<Judge> JudgeOfLine(const ParsedLine& line,
                                             const Statement& statement) const = 0;
  // The letters of the unknowns, as a hint names them: "س" or "س و ص".
  virtual std::string_view Unknowns() const = 0;
  // Whether the statement follows from the problem once the unknown takes the value: a wrong
  // value carried into the equations.
  virtual bool FollowsWith(const ParsedLine& line, const Statement& statement, Unknown unknown,
                           const Rational& value) const {
    (void)line, (void)statement, (void)unknown, (void)value;
    return false;
  }
  // The next step from the last right line, for a hint with no wrong line to help with.
  virtual Hint NextStep() const { return {}; }
  // What the working still lacks when it ends unfinished, when the judge can tell: a root
  // given alone whose partner never came. Empty otherwise.
  virtual std::string MissingAtEnd() const { return {}; }

  // The working's line about to be judged, counted from 1.
  void StartLine(int line) { line_ = line; }

 protected:
  int CurrentLine() const { return line_; }

 private:
  int line_ = 0;
};

}  // namespace zanbar::check
