// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "check/core/expression_value.h"
#include "check/core/parsed_line.h"
#include "check/core/polynomial.h"

// A number written with decimals may stand for any value that rounds to it: 0.33 for 1/3.
// Each number occurs once, so a quantity built from them without squaring or dividing by them
// changes monotonically with each: its range over the numbers' intervals is spanned by the
// corners, where every rounded number sits at one end of its interval.
namespace zanbar::check::detail {

// The corners of the rounded numbers some expressions hold. Only the rounded numbers move
// from corner to corner, in one set of the line's values, so a corner copies nothing.
class Corners {
 public:
  struct RoundedNumber {
    size_t index;  // among the line's written numbers
    Rational low, high;
  };

  Corners() = default;
  Corners(NumberValues written, std::vector<RoundedNumber> rounded)
      : values_(std::move(written)), rounded_(std::move(rounded)) {}

  // No rounded number, or too many to try.
  bool empty() const { return rounded_.empty(); }

  // Calls visit(values) at every corner, always in the same order; the values are back as
  // written afterwards.
  template <typename Visit>
  void ForEach(Visit visit) const {
    std::vector<Rational> written;
    for (const auto& number : rounded_) written.push_back(values_[number.index]);
    // Bit k of the mask puts the k-th rounded number at the top of its interval.
    for (unsigned mask = 0; mask < (1u << rounded_.size()); ++mask) {
      for (size_t k = 0; k < rounded_.size(); ++k)
        values_[rounded_[k].index] = (mask >> k & 1u) ? rounded_[k].high : rounded_[k].low;
      visit(static_cast<const NumberValues&>(values_));
    }
    for (size_t k = 0; k < rounded_.size(); ++k) values_[rounded_[k].index] = written[k];
  }

 private:
  mutable NumberValues values_;  // as written between visits
  std::vector<RoundedNumber> rounded_;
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

// The range of a quantity over the corners, which must not be empty.
template <typename ValueAt>
Range RangeOver(const Corners& corners, ValueAt valueAt) {
  std::optional<Range> range;
  corners.ForEach([&](const NumberValues& values) {
    const Rational value = valueAt(values);
    if (range)
      range->Include(value);
    else
      range = Range{value, value};
  });
  return *range;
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
// The roots the ranges may be, each range some root; nullopt when a range can be none.
std::optional<std::set<size_t>> RootsHeld(const OneUnknownPoly& equation,
                                          const std::vector<RootInterval>& roots,
                                          const std::vector<Range>& ranges);

}  // namespace zanbar::check::detail
