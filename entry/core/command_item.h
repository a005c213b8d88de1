// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace zanbar::entry {

// The main window's menu items and toolbar buttons whose enabled flags the program
// switches. Menu items and toolbar buttons are separate flags, even where they share an
// action ("list" is both a menu item and a toolbar key).
enum class CommandItem {
  EditMenu,
  SectionsMenu,
  FormatMenu,
  HelpMenu,
  SaveGraph,
  SaveText,
  Report,
  ClearSheet,
  GraphSettings,
  SaveGraphButton,
  SaveTextButton,
  ReportButton,
  ClearSheetButton,
  HelpButton,
  WebsiteButton,
};

inline constexpr size_t CommandItemCount = static_cast<size_t>(CommandItem::WebsiteButton) + 1;

struct CommandWrite {
  CommandItem item;
  bool enabled;
  friend bool operator==(const CommandWrite&, const CommandWrite&) = default;
};

using CommandWrites = std::vector<CommandWrite>;

// The item's own name: a menu item's name, or a toolbar button's key in quotes.
std::string_view CommandItemName(CommandItem item);

}  // namespace zanbar::entry
