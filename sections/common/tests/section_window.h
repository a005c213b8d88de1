// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sections/common/core/headless_section.h"
#include "sections/common/tests/fake_ports.h"

namespace zanbar::sections::testing {

// A section's entry window without a screen, on recording ports.
template <class Form>
struct SectionWindow {
  FakePorts fakes;
  HeadlessSection window{std::make_unique<Form>(), fakes.ports};
  Form& form = static_cast<Form&>(window.Form());
  entry::FormModel& model = window.Model();

  // The boxes whose change handler ran, in order.
  const std::vector<std::string>& changes() const { return window.Changes(); }
  void ForgetChanges() { window.ForgetChanges(); }
  bool Click(std::string_view button) { return window.Click(button); }
  std::string Text(std::string_view box) const { return window.Text(box); }
  // Types a whole text into a box as the pupil would, one change.
  void Type(std::string_view box, std::string_view text) { window.Type(box, text); }
};

}  // namespace zanbar::sections::testing
