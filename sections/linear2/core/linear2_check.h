// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "check/core/problem.h"

namespace zanbar::sections::linear2 {

// The equation in the section's boxes (texts as typed, in their order) as the checker of a
// pupil's working states it.
check::Problem CheckProblem(std::span<const std::string> boxes);

}  // namespace zanbar::sections::linear2
