// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "entry/core/command_item.h"
#include "sections/section_table.h"
#include "shell/core/window_id.h"

namespace zanbar::shell {

// What a menu item, and the toolbar button beside it, does.
enum class MenuCommand {
  None,
  OpenChooser,
  Exit,
  SaveGraph,
  SaveText,
  Report,
  ClearSheet,
  GraphSettings,
  DisplaySettings,
  CheckSolution,
  Worksheet,
  Practice,
  ClassView,
  ChooseSection,
  About,
  HelpPage,
  ProductPage,
};

// One menu, menu item or toolbar button of the main window, in the order they are built.
// Adding a menu item is adding one row.
struct MenuRow {
  std::string_view name;  // the item's own name, looked up at run time
  std::string_view menu;  // the menu it sits in; empty for a menu of the menu bar
  std::string_view caption;
  bool isMenu = false;
  std::string_view shortcut{};               // QKeySequence's portable form; empty for none
  std::optional<entry::CommandItem> flag{};  // its switched enabled flag, if any
  MenuCommand command = MenuCommand::None;
  const sections::Section* section = nullptr;  // the section a ChooseSection item switches to
  // The toolbar button that runs the same command, with an enabled flag of its own.
  std::string_view toolbarKey{};  // also names its icon; empty for none
  std::string_view toolTip{};
  std::optional<entry::CommandItem> toolbarFlag{};
};

std::span<const MenuRow> MenuRows();
const MenuRow* FindMenuRow(std::string_view name);
const MenuRow* FindToolbarRow(std::string_view key);

}  // namespace zanbar::shell
