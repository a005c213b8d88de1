// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "check/core/expression_value.h"
#include "check/core/judge.h"
#include "check/core/rounding.h"
#include "check/core/slip_reasons.h"

namespace zanbar::check::detail {

// An equation in one unknown: a line is right when it has the same real roots.
class OneUnknownJudge : public Judge {
 public:
  // The equation left = right, with the known values put in, must leave only `unknown`.
  OneUnknownJudge(Unknown unknown, const Poly& left, const Poly& right, KnownValues known);

  std::unique_ptr<Judge> Fresh() const override;
  Verdict JudgeStatement(const ParsedLine& line, const Statement& statement) override;

 private:
  OneUnknownPoly InTheUnknown(const Poly& poly) const;
  // The polynomial whose roots the statement claims: its groups multiplied, the equations of
  // a group sharing their common roots.
  OneUnknownPoly StatementPoly(const Statement& statement, const NumberValues& values) const;
  Sides SidesOf(const Equation& equation, const NumberValues& values) const;

  Verdict JudgeEquations(const ParsedLine& line, const Statement& statement);
  Verdict JudgeSet(const ParsedLine& line, const Statement& statement) const;
  bool RoundedEquations(const ParsedLine& line, const Statement& statement) const;
  template <typename PolyAt>
  bool AddFactorRanges(const Corners& corners, PolyAt polyAt, std::vector<Range>& ranges) const;

  std::string AnswerReason(const std::vector<Rational>& values) const;
  template <typename IsKept>
  std::string MissingRootReason(IsKept isKept) const;
  std::optional<std::string> MoveReason(const ParsedLine& line, const Statement& statement) const;
  std::string EquationReason(const ParsedLine& line, const Statement& statement,
                             const OneUnknownPoly& claimed) const;

  Unknown unknown_;
  KnownValues known_;
  Sides equation_;         // the section's equation, the known values put in
  OneUnknownPoly target_;  // its left side less its right side: the roots to reach
  Sides lastCorrect_;      // the last correct line
};

}  // namespace zanbar::check::detail
