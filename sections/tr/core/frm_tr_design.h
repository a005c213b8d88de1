#pragma once

#include "entry/core/form_design.h"

namespace zanbar::sections::tr {

// The quadratic entry window `frmtr` as designed.
const entry::FormSpec& Design();

}  // namespace zanbar::sections::tr
