// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/core/problem.h"
#include "check/core/working_checker.h"
#include "sections/linear/core/linear_section.h"
#include "sections/linear2/core/linear2_section.h"
#include "sections/quadratic/core/quadratic_section.h"
#include "sections/section_table.h"
#include "sections/system/core/system_section.h"

// The checker as each section states its problem, the sections named by their command words.
namespace zanbar::check::testing {

// Each name is taken from the section's own constant, so a changed command word reaches the tests
// that use these names without an edit here.
inline constexpr std::string_view kLinear = sections::linear::kCommand;
inline constexpr std::string_view kLinear2 = sections::linear2::kCommand;
inline constexpr std::string_view kSystem = sections::system::kCommand;
inline constexpr std::string_view kQuadratic = sections::quadratic::kCommand;

// The section must be a word the table knows, since the lookup result is dereferenced at once.
// Boxes are the exercise's inputs as typed, in the section's order: for kLinear, {"2", "3", "7"}
// states 2س+3=7.
inline Problem SectionProblem(std::string_view section, const std::vector<std::string>& boxes) {
  return sections::FindSection(section)->checkProblem(boxes);
}

// Pass the whole working from its first line, because a verdict can depend on earlier lines:
// "2س=10" after "2س=7+3" is expected as a carried error.
inline CheckReport CheckSectionWorking(std::string_view section,
                                       const std::vector<std::string>& boxes,
                                       const std::vector<std::string>& lines) {
  return CheckWorking(SectionProblem(section, boxes), lines);
}

}  // namespace zanbar::check::testing
