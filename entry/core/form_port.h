// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zanbar::entry {

// A window's own controls, as its handlers see them.
class FormPort {
 public:
  virtual ~FormPort() = default;
  virtual std::string Text(std::string_view box) const = 0;
  // Replaces a box's text; when the text differs, the box's change handler runs at once.
  virtual void SetText(std::string_view box, std::string_view text) = 0;
  // The window's text boxes in design order.
  virtual std::vector<std::string_view> TextBoxes() const = 0;
  virtual bool Enabled(std::string_view control) const = 0;
  virtual void SetEnabled(std::string_view control, bool enabled) = 0;
  virtual bool Visible(std::string_view control) const = 0;
  virtual void SetVisible(std::string_view control, bool visible) = 0;
};

// Empties every text box of the window in design order; each box that changes runs its
// change handler before the next box is cleared.
void ClearTextBoxes(FormPort& form);

}  // namespace zanbar::entry
