// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "entry/core/command_item.h"
#include "sections/common/core/entry_form.h"

namespace zanbar::sections::linear {

// Command state of the one-unknown section: only the text export, help and product page
// are offered besides the chooser, since this section draws nothing.
entry::CommandWrites LoadCommandWrites();

// The entry window `frmone`: a·x + b = c typed into three boxes, previewed in `Text6`.
class LinearForm : public EntryForm {
 public:
  const entry::FormDesign& Design() const override;
  void Load(entry::FormPort& form, Ports& ports) override;
  void TextChanged(entry::FormPort& form, std::string_view box) override;
  bool Click(entry::FormPort& form, std::string_view button, Ports& ports) override;
};

}  // namespace zanbar::sections::linear
