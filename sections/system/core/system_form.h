// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "entry/core/command_item.h"
#include "sections/common/core/entry_form.h"
#include "sections/system/core/system_state.h"

namespace zanbar::sections::system {

// Command state of the two-equation section: every export and the graph commands are offered.
entry::CommandWrites LoadCommandWrites();

// The entry window `frmtwo`: two equations typed into six boxes, each previewed in its own
// box (`Text7`, `Text8`), and the graphical solution's result in `Text9`.
class SystemForm : public EntryForm {
 public:
  const entry::FormDesign& Design() const override;
  void Load(entry::FormPort& form, Ports& ports) override;
  void TextChanged(entry::FormPort& form, std::string_view box) override;
  bool Click(entry::FormPort& form, std::string_view button, Ports& ports) override;

  SectionState& State() { return state_; }
  const SectionState& State() const { return state_; }

 private:
  void FirstEquationChanged(entry::FormPort& form);
  void SecondEquationChanged(entry::FormPort& form);
  void ClearBoxes(entry::FormPort& form);

  SectionState state_;
};

}  // namespace zanbar::sections::system
