#pragma once

#include "entry/core/form_design.h"

namespace zanbar::sections::two {

// The two-equation entry window `frmtwo` as designed.
const entry::FormSpec& Design();

}  // namespace zanbar::sections::two
