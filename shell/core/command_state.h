// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "entry/core/command_item.h"

namespace zanbar::shell {

// The enabled flags of the switchable menu items and toolbar buttons, each independent:
// a disabled top menu leaves its items' own flags as they are.
class CommandState {
 public:
  CommandState() { flags_.fill(true); }  // everything is enabled as designed

  bool Enabled(entry::CommandItem item) const { return flags_[Index(item)]; }
  void Set(entry::CommandItem item, bool enabled) { flags_[Index(item)] = enabled; }
  void Apply(const entry::CommandWrites& writes) {
    for (const auto& write : writes) Set(write.item, write.enabled);
  }

  friend bool operator==(const CommandState&, const CommandState&) = default;

 private:
  static size_t Index(entry::CommandItem item) { return static_cast<size_t>(item); }
  std::array<bool, entry::CommandItemCount> flags_{};
};

// What the main window's load disables: everything but the file menu and the "new" button.
const entry::CommandWrites& MainWindowLoadWrites();

}  // namespace zanbar::shell
