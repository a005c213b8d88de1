// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "check/core/polynomial.h"
#include "check/core/slip_table.h"
#include "check/core/verdict.h"

// The slips a pupil makes moving from one line to the next, which every judge tells alike; what
// each slip says is its row in slip_table.cpp. A slip that only one kind of problem has stays
// with its judge (one_unknown_slips.cpp).
namespace zanbar::check::detail {

// The two sides of an equation.
struct Sides {
  Poly left, right;
  std::string Text() const { return left.Text() + "=" + right.Text(); }
};

// A wrong line's slip: its texts and its name.
using Slip = NamedSlip;

// The next step's line as the corrected line of a wrong one; empty when it has none.
std::string Corrected(const Hint& next);

// The verdict a slip gives its line.
Verdict SlipVerdict(const Slip& slip);

// Going from `before` to `now`: a term carried across "=" without its sign changed, one side
// multiplied or divided alone, the coefficient taken away instead of divided by, some terms
// multiplied and others not, a number added to one side only; nullopt when it is none.
std::optional<Slip> SlipReason(const Sides& before, const Sides& now);

// One side of `before` multiplied or divided and the other kept, as when "3س=6" becomes
// "س=6"; nullopt when it is not that.
std::optional<Slip> OneSideReason(const Sides& before, const Sides& now);

}  // namespace zanbar::check::detail
