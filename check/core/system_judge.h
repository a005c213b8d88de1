// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "check/core/judge.h"
#include "check/core/slip_reasons.h"

// The judge of two linear equations in two unknowns.
namespace zanbar::check::detail {

// Two linear equations in x and y: a line is right when every solution of the pair
// satisfies it.
class SystemJudge : public Judge {
 public:
  SystemJudge(Sides first, Sides second);

  std::unique_ptr<Judge> Fresh() const override;
  Verdict JudgeStatement(const ParsedLine& line, const Statement& statement) override;
  std::unique_ptr<Judge> JudgeOfLine(const ParsedLine& line,
                                     const Statement& statement) const override;
  std::string_view Unknowns() const override { return "س و ص"; }
  Hint NextStep() const override;
  bool FollowsWith(const ParsedLine& line, const Statement& statement, Unknown unknown,
                   const Rational& value) const override;

 private:
  Verdict Points(const ParsedLine& line,
                 const std::vector<std::vector<Expression>>& elements) const;
  // Whether every solution of the pair makes the polynomial zero.
  bool Holds(const Poly& poly) const;
  bool HoldsAlongTheLine(const Poly& poly) const;
  bool FollowsFromParallels(const Poly& poly) const;
  Verdict Equations(const ParsedLine& line, const Statement& statement);
  bool RoundedHolds(const ParsedLine& line, const Equation& equation) const;
  Verdict Wrong(const ParsedLine& line, const Statement& statement) const;
  Verdict Wrong(std::string reason, std::string_view rule) const;
  // A right line giving one unknown's value: the answer once both are given.
  bool Answers(const ParsedLine& line, const Statement& statement);

  std::array<Sides, 2> equations_;
  Poly first_, second_;  // each equation's left side less its right side
  std::optional<Sides> lastCorrect_;
  int lastCorrectLine_ = 0;                                // its number; 0 for the equations
  std::optional<Rational> givenX_, givenY_;                // the values right lines gave alone
  std::optional<std::pair<Rational, Rational>> solution_;  // when the lines meet in one point
  bool coincident_ = false;                                // when they are one line
};

}  // namespace zanbar::check::detail
