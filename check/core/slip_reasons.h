// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "check/core/polynomial.h"
#include "check/core/verdict.h"

// The slips a pupil makes moving from one line to the next, which every judge names alike. A
// new slip is recognised here and its sentence kept with the others in reasons.h; a slip that
// only one kind of problem has stays with its judge (one_unknown_slips.cpp).
namespace zanbar::check::detail {

// The two sides of an equation.
struct Sides {
  Poly left, right;
  std::string Text() const { return left.Text() + "=" + right.Text(); }
};

// A wrong line's reason and the hint for it.
struct Slip {
  std::string reason;
  Hint hint;
};

// A term carried across "=" without its sign changed, or one side multiplied or divided alone,
// going from `before` to `now`; nullopt when it is neither.
std::optional<Slip> SlipReason(const Sides& before, const Sides& now);

// One side of `before` multiplied or divided and the other kept, as when "3س=6" becomes
// "س=6"; nullopt when it is not that.
std::optional<Slip> OneSideReason(const Sides& before, const Sides& now);

}  // namespace zanbar::check::detail
