// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "entry/core/command_item.h"
#include "sections/common/core/entry_form.h"

namespace zanbar::sections::linear2 {

// Command state of the two-unknown section: every export and the graph commands are offered.
entry::CommandWrites LoadCommandWrites();

// The entry window `frmone2`: a·x + b·y = c typed into three boxes, previewed in `Text6`,
// and an assumed x in `Text4`.
class Linear2Form : public EntryForm {
 public:
  const entry::FormDesign& Design() const override;
  void Load(entry::FormPort& form, Ports& ports) override;
  void TextChanged(entry::FormPort& form, std::string_view box) override;
  bool Click(entry::FormPort& form, std::string_view button, Ports& ports) override;
  bool AcceptKey(entry::FormPort& form, std::string_view box, char32_t key) override;
};

}  // namespace zanbar::sections::linear2
