// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/menu_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace zanbar::shell {
namespace {

using entry::CommandItem;

// Every switchable flag belongs to exactly one menu item or toolbar button, so the command
// state reaches every action and no two actions share a flag.
TEST(MenuTable, EachCommandFlagHasOneAction) {
  std::map<CommandItem, int> owners;
  for (const auto& row : MenuRows()) {
    if (row.flag) ++owners[*row.flag];
    if (row.toolbarFlag) ++owners[*row.toolbarFlag];
  }
  for (size_t index = 0; index < entry::CommandItemCount; ++index) {
    const auto item = static_cast<CommandItem>(index);
    SCOPED_TRACE(std::string(entry::CommandItemName(item)));
    EXPECT_EQ(owners[item], 1);
  }
}

// Menus come before their items, names are unique, and every item does something.
TEST(MenuTable, RowsBuildAWholeMenuBar) {
  std::set<std::string_view> names, menus, keys;
  for (const auto& row : MenuRows()) {
    SCOPED_TRACE(std::string(row.name));
    EXPECT_TRUE(names.insert(row.name).second);
    if (!row.menu.empty()) {
      EXPECT_TRUE(menus.count(row.menu));
    }
    if (row.isMenu) {
      menus.insert(row.name);
      EXPECT_EQ(row.command, MenuCommand::None);
    } else {
      EXPECT_NE(row.command, MenuCommand::None);
    }
    EXPECT_EQ(row.command == MenuCommand::ChooseSection, row.section != nullptr);
    if (!row.toolbarKey.empty()) {
      EXPECT_TRUE(keys.insert(row.toolbarKey).second);
    }
  }
  EXPECT_EQ(keys.size(), 7u);
}

TEST(MenuTable, EverySectionHasItsMenuItem) {
  for (const auto& section : sections::AllSections()) {
    const auto* row = FindMenuRow(section.menuItem);
    ASSERT_NE(row, nullptr) << section.menuItem;
    EXPECT_EQ(row->section, &section);
    EXPECT_EQ(row->shortcut, section.menuShortcut);
  }
}

}  // namespace
}  // namespace zanbar::shell
