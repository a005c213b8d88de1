// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "check/core/exact_number.h"
#include "check/core/parsed_line.h"
#include "check/core/polynomial.h"
#include "check/core/verdict.h"

// What the expressions of a line stand for, shared by the judges: each expression as an exact
// polynomial (PolyOf) under the values its numbers take and the values an assumption gave the
// unknowns, and the exceptions for a line that cannot be right or leaves exact numbers.
namespace zanbar::check::detail {

// A value for each number a line writes: as written, or a rounded one moved within its
// interval.
using NumberValues = std::vector<Rational>;
// Values an assumption gives to unknowns.
using KnownValues = std::map<Unknown, Rational>;

// Thrown for a line that can be read but cannot be right.
struct Failure {
  std::string reason;
  Hint hint{};
};

// Thrown where a square root is not a rational number: such lines are judged as surds.
struct Irrational {};

// The letter a pupil writes for the unknown: س or ص.
std::string_view LetterOf(Unknown unknown);
Unknown TheOtherUnknown(Unknown unknown);

// The polynomial an expression stands for, its numbers taking `values`. Throws Failure for a
// degree too high to judge, a division by zero or by an unknown and the root of a negative
// number, and Irrational for a root that is no rational number.
Poly PolyOf(const Expression& expression, const NumberValues& values);
// The numbers of a line as written.
NumberValues WrittenValues(const ParsedLine& line);
// The polynomial with the known values put in for their unknowns.
Poly WithKnownValues(Poly poly, const KnownValues& known);

}  // namespace zanbar::check::detail
