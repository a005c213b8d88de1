// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/common/core/skill_set.h"

namespace zanbar::sections::quadratic {

// The skills the section's exercises practise, and what is evidence of each.
const SkillSet& Skills();

}  // namespace zanbar::sections::quadratic
