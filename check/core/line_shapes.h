// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "check/core/line_parser.h"
#include "check/core/polynomial.h"

// The shapes a line of working takes: an answer written out, a product equal to zero.
namespace zanbar::check::detail {

// The statement's only equation, or null when it has several.
const Equation* SingleEquation(const Statement& statement);

// The factors of "(س+1)(س-2)=0": none when the line is not a product equal to zero.
std::vector<const Expression*> ProductFactors(const Equation& equation, const ParsedLine& line);

// "س=3": the number, when an unknown stands on one side and a number on the other.
const Expression* SolvedValue(const Equation& equation);
// The unknown of an equation that has a SolvedValue.
Unknown SolvedUnknown(const Equation& equation);

// Every group one equation "س=number": the answer written out.
bool IsSolvedForm(const Statement& statement, Unknown unknown);

// "س=2 و ص=3": the values of x and y, when both unknowns are given.
std::optional<std::pair<const Expression*, const Expression*>> SolvedPair(
    const Statement& statement);

// A pair as the program writes it: "(2، 3)".
std::string PairText(const Rational& xValue, const Rational& yValue);

}  // namespace zanbar::check::detail
