#pragma once

#include "entry/core/form_spec.h"

namespace zanbar::sections::two {

// The two-equation entry window `frmtwo` as designed.
const entry::FormSpec& Design();

}  // namespace zanbar::sections::two
