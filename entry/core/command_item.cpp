// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/core/command_item.h"

namespace zanbar::entry {

// Looks a name up by the enumerator's numeric value, so the table must keep the order of
// CommandItem: ClearSheet, value 7, gives "mnucls".
std::string_view CommandItemName(CommandItem item) {
  static constexpr std::array<std::string_view, CommandItemCount> names = {
      "mnuthrir",    "mnuaksam", "mnutnsek", "mnuhelp",  "mnuimage",
      "mnusavetext", "list",     "mnucls",   "mnusetb",  "\"copy1\"",
      "\"copy2\"",   "\"list\"", "\"cls\"",  "\"help\"", "\"zanbar\""};
  return names[static_cast<size_t>(item)];
}

}  // namespace zanbar::entry
