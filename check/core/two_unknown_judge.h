// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "check/core/expression_value.h"
#include "check/core/judge.h"
#include "check/core/one_unknown_judge.h"
#include "check/core/slip_reasons.h"

// The judge of one linear equation in two unknowns.
namespace zanbar::check::detail {

// An equation in two unknowns: a line must keep the whole solution line, until an assumption
// fixes one unknown; then it must give the point the assumption picks.
class TwoUnknownJudge : public Judge {
 public:
  // assumedX: the x the section assumes, which the pupil may write rounded.
  TwoUnknownJudge(Poly left, Poly right, std::optional<Rational> assumedX);

  std::unique_ptr<Judge> Fresh() const override;
  Verdict JudgeStatement(const ParsedLine& line, const Statement& statement) override;
  std::unique_ptr<Judge> JudgeOfLine(const ParsedLine& line,
                                     const Statement& statement) const override;
  std::string_view Unknowns() const override { return "س و ص"; }
  Hint NextStep() const override;

 private:
  Poly EquationPoly() const { return equation_.left - equation_.right; }

  Verdict Assume(const ParsedLine& line, const Statement& statement);
  // The x the exercise fixes, when it fixes one: the equation holds x and y, and the box says.
  std::optional<Rational> FixedX() const;
  // A line in y alone before any assumption: the pupil put the exercise's x in at once.
  bool PutsTheFixedXIn(const ParsedLine& line, const Statement& statement) const;
  void AssumeValue(Unknown unknown, const Rational& value);
  Verdict NotTheFixedX() const;
  std::optional<Verdict> OtherValuePutIn(const ParsedLine& line, const Statement& statement) const;
  Verdict Points(const ParsedLine& line,
                 const std::vector<std::vector<Expression>>& elements) const;
  Verdict WholeLine(const ParsedLine& line, const Statement& statement);
  bool Proportional(const Poly& poly) const;
  bool RoundedProportional(const ParsedLine& line, const Equation& equation) const;
  Verdict WholeLineWrong(const Sides& now) const;
  Verdict Wrong(std::string reason) const;

  Sides equation_;
  std::optional<Rational> assumedX_;
  KnownValues known_;                         // the values the assumptions gave
  std::unique_ptr<OneUnknownJudge> assumed_;  // the judge once an unknown is assumed
  bool stepsAfterAssumption_ = false;         // a right line followed the assumption
  Sides lastCorrect_;                         // the last correct line
  int lastCorrectLine_ = 0;                   // its number; 0 for the equation itself
};

}  // namespace zanbar::check::detail
