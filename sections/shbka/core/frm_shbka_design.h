#pragma once

#include "entry/core/form_design.h"

namespace zanbar::sections::shbka {

// The ordered-pair entry window `frmshbka` as designed.
const entry::FormSpec& Design();

}  // namespace zanbar::sections::shbka
