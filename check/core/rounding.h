// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "check/core/expression_value.h"
#include "check/core/line_parser.h"
#include "check/core/polynomial.h"

// A number written with decimals may stand for any value that rounds to it: 0.33 for 1/3.
// Each number occurs once, so a quantity built from them without squaring or dividing by them
// changes monotonically with each: its range over the numbers' intervals is spanned by the
// corners, where every rounded number sits at one end of its interval.
namespace zanbar::check::detail {

struct Corners {
  std::vector<NumberValues> values;  // empty: no rounded number, or too many to try
};

// The corners of the rounded numbers the expressions hold.
Corners CornersOf(const ParsedLine& line, const std::vector<const Expression*>& expressions);

struct Range {
  Rational low, high;
  bool Holds(const Rational& value) const { return low <= value && value <= high; }
  void Include(const Rational& value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
};

// The range of a quantity over the corners.
template <typename ValueAt>
Range RangeOver(const Corners& corners, ValueAt valueAt) {
  Range range{valueAt(corners.values.front()), valueAt(corners.values.front())};
  for (const auto& values : corners.values) range.Include(valueAt(values));
  return range;
}

// The range of an expression that does not hold an unknown.
Range ValueRange(const ParsedLine& line, const Expression& expression);

// Every expression of a statement: the sides of its equations, the values of its set.
std::vector<const Expression*> ExpressionsOf(const Statement& statement);

bool HasRoundedNumber(const ParsedLine& line, const std::vector<const Expression*>& expressions);
bool HasRoundedNumber(const ParsedLine& line, const Statement& statement);

// An interval holding one real root of an equation in one unknown.
struct RootInterval {
  Rational low, high;
};

// Intervals holding one real root each, for an equation of degree one or two.
std::optional<std::vector<RootInterval>> IsolatedRoots(const OneUnknownPoly& equation);

// Whether each of the ranges can be one of the roots, every root taken.
bool RangesCoverRoots(const OneUnknownPoly& equation, const std::vector<RootInterval>& roots,
                      const std::vector<Range>& ranges);

}  // namespace zanbar::check::detail
