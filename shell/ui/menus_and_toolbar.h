// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "entry/core/command_item.h"
#include "shell/core/command_state.h"
#include "shell/core/menu_table.h"

class QAction;
class QMainWindow;

namespace zanbar::shell::ui {

// The main window's menu bar and its toolbar on the right, built from the menu table. A menu
// item and the toolbar button beside it are separate actions with enabled flags of their own.
class MenusAndToolbar {
 public:
  // Builds both on the window; a click on an item or a button runs its row.
  MenusAndToolbar(QMainWindow& window, std::function<void(const MenuRow&)> run);

  QAction* MenuAction(std::string_view name) const;
  QAction* ToolbarAction(std::string_view key) const;

  // Every switched flag onto its action.
  void Apply(const CommandState& commands);

  // Whether the keys pressed are the shortcut of a menu item that is enabled.
  bool IsEnabledShortcut(const QKeySequence& pressed) const;

 private:
  void BuildMenus(QMainWindow& window);
  void BuildToolbar(QMainWindow& window);
  QAction* CommandAction(entry::CommandItem item) const;

  std::function<void(const MenuRow&)> run_;
  std::map<std::string, QAction*, std::less<>> menuActions_;
  std::map<std::string, QAction*, std::less<>> toolbarActions_;
};

}  // namespace zanbar::shell::ui
