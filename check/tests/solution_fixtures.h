#pragma once

#include <string>
#include <vector>

#include "check/core/checker.h"

namespace zanbar::check::testing {

// A worked solution as the program writes it, line by line, for boxes of a section.
struct SolutionFixture {
  const char* name;
  SectionKind section;
  std::vector<std::string> boxes;
  std::vector<std::string> lines;
};

// The two-unknown, two-equation and quadratic solutions, written out by hand.
const std::vector<SolutionFixture>& SolutionFixtures();

}  // namespace zanbar::check::testing
