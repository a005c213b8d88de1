// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "check/tests/section_working.h"

namespace zanbar::check::testing {

// A worked solution as the program writes it, line by line, for boxes of a section.
struct SolutionFixture {
  const char* name;
  std::string_view section;
  std::vector<std::string> boxes;
  std::vector<std::string> lines;
};

// The two-unknown, two-equation and quadratic solutions, written out by hand.
const std::vector<SolutionFixture>& SolutionFixtures();

}  // namespace zanbar::check::testing
