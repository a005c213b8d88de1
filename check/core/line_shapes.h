// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "check/core/parsed_line.h"
#include "check/core/polynomial.h"

// The shapes a line of working takes: an answer written out, a product equal to zero.
namespace zanbar::check::detail {

// The factors of "(س+1)(س-2)=0": none when the line is not a product equal to zero.
std::vector<const Expression*> ProductFactors(const Equation& equation, const ParsedLine& line);

// "س=3", "س=1/3": the value, when an unknown stands alone on one side and no unknown on the
// other.
const Expression* SolvedValue(const Equation& equation);
// The unknown of an equation that has a SolvedValue.
Unknown SolvedUnknown(const Equation& equation);

// A value as an answer gives it: a number, a fraction in its lowest terms, a mixed number, or
// a root that is no rational number; not "6÷2" or "√4".
bool IsSimpleValue(const Expression& value, const ParsedLine& line);

// The value a group gives the unknown, ending its chain: "2" in "س=4/2=2"; null when the
// group is no "س=value" with arithmetic after it.
const Expression* AnswerOf(const std::vector<Equation>& group, Unknown unknown);

// Every group gives the unknown a simple value: the answer written out.
bool IsSolvedForm(const Statement& statement, Unknown unknown, const ParsedLine& line);

// The statement's one chain from its first side to its last: "2س=5" for "2س=7-3=5".
std::optional<std::pair<const Expression*, const Expression*>> ChainEnds(
    const Statement& statement);

// "س=2 و ص=3": the values of x and y, when both unknowns are given.
std::optional<std::pair<const Expression*, const Expression*>> SolvedPair(
    const Statement& statement);

// A pair as the program writes it: "(2، 3)".
std::string PairText(const Rational& xValue, const Rational& yValue);

}  // namespace zanbar::check::detail
