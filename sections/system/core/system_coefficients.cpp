// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_coefficients.h"

#include <array>

#include "entry/core/number_text.h"
#include "sections/system/core/system_design.h"

namespace zanbar::sections::system {

void ReadCoefficients(const entry::FormPort& form, SectionState& state) {
  // Must keep the order of kCoefficientBoxes, since box i fills target i: index 3 puts Text4 into
  // a2. Reordering one list alone would silently swap coefficients.
  const std::array targets = {&state.a1, &state.b1, &state.c1, &state.a2, &state.b2, &state.c2};
  for (size_t i = 0; i < targets.size(); ++i)
    *targets[i] = entry::ParseNumber(form.Text(kCoefficientBoxes[i]));
}

}  // namespace zanbar::sections::system
