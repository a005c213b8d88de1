#pragma once

#include "entry/core/form_design.h"

namespace zanbar::sections::one {

// The one-unknown entry window `frmone` as designed.
const entry::FormSpec& Design();

}  // namespace zanbar::sections::one
