// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "check/core/exact_number.h"
#include "check/core/one_unknown_poly.h"
#include "check/core/parsed_line.h"

// Numbers written with "√": the roots of a quadratic such as (3 + √5)/2, exactly.
namespace zanbar::check::detail {

// rational + coefficient·√radicand, the radicand a whole number that is no square (0 when the
// coefficient is 0).
struct Surd {
  Rational rational, coefficient, radicand;

  bool IsZero() const { return rational == 0 && coefficient == 0; }
  double Approximate() const;
};

// The value of an expression without unknowns; nullopt when it holds an unknown or roots of
// two numbers that do not combine (√2 + √3). Throws Failure for a division by zero or the
// square root of a negative number.
std::optional<Surd> SurdOf(const Expression& expression, const std::vector<Rational>& values);

// first − second; nullopt when the radicands do not combine.
std::optional<Surd> Difference(const Surd& first, const Surd& second);

// The polynomial's value there; nullopt when the radicands do not combine.
std::optional<Surd> EvaluateAt(const OneUnknownPoly& poly, const Surd& value);

}  // namespace zanbar::check::detail
