// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "entry/core/command_item.h"
#include "sections/common/core/entry_form.h"

namespace zanbar::sections::quadratic {

// Command state of the quadratic section: every export and the graph commands are offered.
entry::CommandWrites LoadCommandWrites();

// The entry window `frmtr`: a·x² + b·x + c = 0 typed into three boxes, previewed in `Text6`,
// and the solution set in `Text4`.
class QuadraticForm : public EntryForm {
 public:
  const entry::FormDesign& Design() const override;
  void Load(entry::FormPort& form, Ports& ports) override;
  void TextChanged(entry::FormPort& form, std::string_view box) override;
  bool Click(entry::FormPort& form, std::string_view button, Ports& ports) override;

 private:
  void ClearBoxes(entry::FormPort& form);
};

}  // namespace zanbar::sections::quadratic
