// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "entry/core/command_item.h"
#include "sections/common/core/entry_form.h"

namespace zanbar::sections::pair {

// Command state of the ordered-pair section: no report, no text export and no
// algebraic-solution copy, since the section has no algebraic solution.
entry::CommandWrites LoadCommandWrites();

// The entry window `frmshbka`: an ordered pair typed into two filtered boxes, previewed in
// `Text6`.
class PairForm : public EntryForm {
 public:
  const entry::FormDesign& Design() const override;
  void Load(entry::FormPort& form, Ports& ports) override;
  // Gives back what the load took away and closes the picture windows.
  void Unload(Ports& ports) override;
  void TextChanged(entry::FormPort& form, std::string_view box) override;
  bool Click(entry::FormPort& form, std::string_view button, Ports& ports) override;
  bool AcceptKey(entry::FormPort& form, std::string_view box, char32_t key) override;
};

}  // namespace zanbar::sections::pair
