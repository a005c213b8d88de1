// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "check/core/polynomial.h"

// The slips a pupil makes moving from one line to the next.
namespace zanbar::check::detail {

// The two sides of an equation.
struct Sides {
  Poly left, right;
};

// A term carried across "=" without its sign changed, or one side multiplied or divided alone,
// going from `before` to `now`; nullopt when it is neither.
std::optional<std::string> SlipReason(const Sides& before, const Sides& now);

// One side of `before` multiplied or divided and the other kept, as when "3س=6" becomes
// "س=6"; nullopt when it is not that.
std::optional<std::string> OneSideReason(const Sides& before, const Sides& now);

}  // namespace zanbar::check::detail
