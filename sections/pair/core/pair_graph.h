// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/common/core/entry_form.h"

namespace zanbar::sections::pair {

// " تمثيل الزوج المرتب": plots the pair as a thick dot on a wiped sheet, when both values
// lie within −7 … 7. False when it stopped on a check or a conversion.
bool PlotPoint(entry::FormPort& form, Ports& ports);

}  // namespace zanbar::sections::pair
