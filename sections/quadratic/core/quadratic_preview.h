// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zanbar::sections::quadratic {

// The equation a·x² + b·x + c = 0 as it takes shape, from the raw texts of the three boxes.
// Two orders of the same forms, because the preview depends on which box changed last: they
// differ only for a "1" with b "0", where a b of "0" wins first (no x term) or an a of "1"
// wins first (the x term kept, as "(0)س").

// After a change of a or b: a b of "0" wins over every other form.
std::string PreviewZeroBFirst(std::string_view a, std::string_view b, std::string_view c);
// After a change of c: an a of "1" wins, then a b of "1", then a b of "0".
std::string PreviewOneAFirst(std::string_view a, std::string_view b, std::string_view c);

}  // namespace zanbar::sections::quadratic
