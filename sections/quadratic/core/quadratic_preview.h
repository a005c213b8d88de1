// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zanbar::sections::quadratic {

// The equation a·x² + b·x + c = 0 as it takes shape, from the raw texts of the three boxes.
// Two rules, because the preview depends on which box changed last: they differ only for
// a "1" with b "0", where rule A drops the x term and rule B keeps it.

// After a change of a or b: the a and b forms first, then a b of "0" overrides them.
std::string PreviewRuleA(std::string_view a, std::string_view b, std::string_view c);
// After a change of c: the first matching form wins.
std::string PreviewRuleB(std::string_view a, std::string_view b, std::string_view c);

}  // namespace zanbar::sections::quadratic
