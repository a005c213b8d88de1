#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "entry/core/form_model.h"
#include "sections/one/tests/fake_ports.h"

namespace zanbar::sections::testing {

// A section's entry window without a screen: its behaviour, its boxes wired to the change
// handler, a log of the boxes whose change handler ran, and recording ports.
template <class Form>
struct SectionWindow {
  Form form;
  std::vector<std::string> changes;
  entry::FormModel model{form.Spec(), [this](std::string_view box) {
                           changes.emplace_back(box);
                           form.TextChanged(model, box);
                         }};
  FakePorts fakes;

  void Click(std::string_view button) { form.Click(model, button, fakes.ports); }
  std::string Text(std::string_view box) const { return model.Text(box); }
  // Types a whole text into a box as the pupil would, one change.
  void Type(std::string_view box, std::string_view text) { model.SetText(box, text); }
};

}  // namespace zanbar::sections::testing
