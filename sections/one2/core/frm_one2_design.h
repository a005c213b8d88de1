#pragma once

#include "entry/core/form_design.h"

namespace zanbar::sections::one2 {

// The two-unknown entry window `frmone2` as designed.
const entry::FormSpec& Design();

}  // namespace zanbar::sections::one2
