// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/tests/section_form_case.h"

namespace zanbar::sections::testing {
namespace {

// Holds the registered cases in a function-local static, built on first use, so registering
// objects in other source files may be constructed in any order.
std::vector<SectionFormCase>& Cases() {
  static std::vector<SectionFormCase> cases;
  return cases;
}

}  // namespace

RegisteredFormCase::RegisteredFormCase(SectionFormCase (*makeCase)()) {
  Cases().push_back(makeCase());
}

const std::vector<SectionFormCase>& RegisteredFormCases() { return Cases(); }

}  // namespace zanbar::sections::testing
