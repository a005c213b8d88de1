// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/command_state.h"

namespace zanbar::shell {

using entry::CommandItem;

// The list is built once, on the first call, and the reference stays valid for later ones.
// SaveText is not listed: its own flag stays as it was, while the EditMenu above it is disabled.
const entry::CommandWrites& MainWindowLoadWrites() {
  static const entry::CommandWrites writes = {
      {CommandItem::SectionsMenu, false},     {CommandItem::FormatMenu, false},
      {CommandItem::SaveGraph, false},        {CommandItem::HelpMenu, false},
      {CommandItem::EditMenu, false},         {CommandItem::SaveGraphButton, false},
      {CommandItem::SaveTextButton, false},   {CommandItem::ReportButton, false},
      {CommandItem::ClearSheetButton, false}, {CommandItem::HelpButton, false},
      {CommandItem::WebsiteButton, false},
  };
  return writes;
}

}  // namespace zanbar::shell
