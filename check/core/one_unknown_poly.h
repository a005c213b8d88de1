// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "check/core/exact_number.h"

// Polynomials in one unknown as plain lists of exact coefficients, and what the judges ask of
// their roots: how many, whether two equations have the same ones. `Poly` (polynomial.h) is
// the equation in x and y; a line in x alone is brought to one of these to compare roots.
namespace zanbar::check {

// A polynomial in one unknown, coefficients by power; no trailing zero coefficient.
using OneUnknownPoly = std::vector<Rational>;

OneUnknownPoly Trimmed(OneUnknownPoly poly);
int Degree(const OneUnknownPoly& poly);  // -1 for the zero polynomial
Rational Evaluate(const OneUnknownPoly& poly, const Rational& value);
OneUnknownPoly Multiply(const OneUnknownPoly& first, const OneUnknownPoly& second);
// The greatest common divisor, monic; gcd(0, p) is p made monic.
OneUnknownPoly Gcd(OneUnknownPoly first, OneUnknownPoly second);
// The dividend divided by the divisor (≠ 0), the remainder dropped.
OneUnknownPoly Quotient(const OneUnknownPoly& dividend, const OneUnknownPoly& divisor);
// The number of distinct real roots.
int RealRootCount(const OneUnknownPoly& poly);
// The number of distinct real roots in [low, high].
int RealRootsBetween(const OneUnknownPoly& poly, const Rational& low, const Rational& high);
// Whether two polynomials have exactly the same real roots; the zero polynomial has every
// real number for a root.
bool SameRealRoots(const OneUnknownPoly& first, const OneUnknownPoly& second);
// Whether two polynomials have exactly the same roots, complex ones too; the zero polynomial
// has every number for a root.
bool SameRoots(const OneUnknownPoly& first, const OneUnknownPoly& second);
// Whether every root of `part`, complex ones too, is a root of `whole` (≠ 0).
bool RootsWithin(const OneUnknownPoly& part, const OneUnknownPoly& whole);
// The real roots, approximately, in increasing order (degree at most 2), for explanations.
std::vector<double> ApproximateRoots(const OneUnknownPoly& poly);
// The rational roots (degree at most 2), in increasing order.
std::vector<Rational> RationalRoots(const OneUnknownPoly& poly);

}  // namespace zanbar::check
