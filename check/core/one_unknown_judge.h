// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "check/core/expression_value.h"
#include "check/core/judge.h"
#include "check/core/rounding.h"
#include "check/core/slip_reasons.h"
#include "check/core/surd.h"

namespace zanbar::check::detail {

// An equation in one unknown: a line is right when it has the same roots, complex ones too.
class OneUnknownJudge : public Judge {
 public:
  // The equation left = right, with the known values put in, must leave only `unknown`.
  OneUnknownJudge(Unknown unknown, const Poly& left, const Poly& right, KnownValues known);

  std::unique_ptr<Judge> Fresh() const override;
  Verdict JudgeStatement(const ParsedLine& line, const Statement& statement) override;
  std::unique_ptr<Judge> JudgeOfLine(const ParsedLine& line,
                                     const Statement& statement) const override;
  std::string_view Unknowns() const override { return LetterOf(unknown_); }
  std::string MissingAtEnd() const override;
  Hint NextStep() const override;

  // The sides the statement's one chain states, from its first side to its last.
  static std::optional<Sides> ChainSides(const Statement& statement, const NumberValues& values);

 private:
  // The equations of a group that claim something of the unknown: not the arithmetic that
  // continues a chain.
  static std::vector<const Equation*> Claims(const std::vector<Equation>& group);
  OneUnknownPoly InTheUnknown(const Poly& poly) const;
  // The polynomial whose roots the statement claims: its groups multiplied, the equations of
  // a group sharing their common roots.
  OneUnknownPoly StatementPoly(const Statement& statement, const NumberValues& values) const;
  Sides SidesOf(const Poly& left, const Poly& right) const;

  Verdict JudgeEquations(const ParsedLine& line, const Statement& statement);
  Verdict JudgeClaim(const ParsedLine& line, const Statement& statement);
  Verdict JudgeRoots(const ParsedLine& line, const Statement& statement);
  Verdict JudgeSet(const ParsedLine& line, const Statement& statement);
  Verdict JudgeNamed(const ParsedLine& line, const Statement& statement);
  // "عند س = 2": the value put in for a check must be a root, and gives no answer.
  Verdict JudgePutIn(const ParsedLine& line, const Statement& statement);
  // Whether the claimed equation is the last correct line divided by the unknown.
  bool DividedByTheUnknown(const OneUnknownPoly& claimed) const;
  Verdict Accept(Mark mark, bool solved, const ParsedLine& line, const Statement& statement);
  // A line giving some roots only, the rest to follow: "إما س=2", "س1=2".
  Verdict AcceptBranch(Mark mark, bool solved, const std::set<size_t>& roots);
  bool RoundedEquations(const ParsedLine& line, const Statement& statement, bool someRoots,
                        std::set<size_t>& held) const;
  template <typename PolyAt>
  bool AddFactorRanges(const Corners& corners, PolyAt polyAt, std::vector<Range>& ranges) const;

  // Which of the real roots a value is near, in increasing order.
  size_t RootIndex(double value) const;
  std::set<size_t> RootIndices(const OneUnknownPoly& claimed) const;
  Verdict Wrong(std::string reason, std::string_view rule) const;
  Verdict AnswerWrong(const ParsedLine& line, const std::vector<const Expression*>& values) const;
  Verdict MissingRoot(const std::function<bool(const Rational&)>& isKept) const;
  std::optional<Verdict> FormulaSlip(const Range& value, bool formulaUsed) const;
  std::optional<Verdict> MoveWrong(const ParsedLine& line, const Statement& statement) const;
  Verdict EquationWrong(const ParsedLine& line, const Statement& statement,
                        const OneUnknownPoly& claimed) const;

  Unknown unknown_;
  KnownValues known_;
  Sides equation_;                    // the section's equation, the known values put in
  OneUnknownPoly target_;             // its left side less its right side: the roots to reach
  Sides lastCorrect_;                 // the last correct line
  int lastCorrectLine_ = 0;           // its number; 0 for the equation itself
  bool lastCorrectFactored_ = false;  // it was written as a product equal to zero
  std::set<size_t> branch_;           // the roots the lines of an open branch gave
  bool branchOpen_ = false;
  bool dividedByTheUnknown_ = false;           // a line divided by the unknown and lost the root 0
  bool discriminantGiven_ = false;             // a line gave the discriminant right
  std::optional<Rational> wrongDiscriminant_;  // the wrong discriminant a line gave, and its line
  int wrongDiscriminantLine_ = 0;
};

}  // namespace zanbar::check::detail
