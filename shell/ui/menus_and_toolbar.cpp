// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/menus_and_toolbar.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "entry/ui/qt_text.h"
#include "shell/ui/toolbar_icons.h"

namespace zanbar::shell::ui {

using entry::CommandItem;
using entry::ui::Px;
using entry::ui::ToQt;

// Builds the menu bar and the toolbar from the one table MenuRows returns, and hands the table row
// of a triggered item or button to the run callback. Building also fills two maps, from menu name
// and from toolbar key to action, which the lookups, Apply and IsEnabledShortcut then use. The
// actions belong to Qt's menus and toolbar, not to the maps.
MenusAndToolbar::MenusAndToolbar(QMainWindow& window, std::function<void(const MenuRow&)> run)
    : run_(std::move(run)) {
  BuildMenus(window);
  BuildToolbar(window);
}

void MenusAndToolbar::BuildMenus(QMainWindow& window) {
  std::map<std::string_view, QMenu*> menus;
  for (const auto& row : MenuRows()) {
    // A menu's row must come before the rows inside it, or at() throws. A row that is not a menu
    // must name one, because its action is added to parent.
    QMenu* parent = row.menu.empty() ? nullptr : menus.at(row.menu);
    QAction* action = nullptr;
    if (row.isMenu) {
      QMenu* menu = parent ? parent->addMenu(ToQt(row.caption))
                           : window.menuBar()->addMenu(ToQt(row.caption));
      menu->setObjectName(ToQt(row.name));
      menus[row.name] = menu;
      // A menu is stored by the action that stands for it, so it can be disabled or hidden by name
      // like an item.
      action = menu->menuAction();
    } else {
      action = parent->addAction(ToQt(row.caption));
      if (!row.shortcut.empty()) action->setShortcut(QKeySequence(ToQt(row.shortcut)));
      // The lambda keeps this and the table row by reference, so both must last as long as the
      // action can be triggered.
      QObject::connect(action, &QAction::triggered, &window, [this, &row] { run_(row); });
    }
    action->setObjectName(ToQt(row.name));
    menuActions_.emplace(std::string(row.name), action);
  }
}

void MenusAndToolbar::BuildToolbar(QMainWindow& window) {
  auto* toolbar = new QToolBar(&window);
  toolbar->setObjectName("Toolbar1");
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setOrientation(Qt::Vertical);
  toolbar->setFixedWidth(Px(555));
  toolbar->setIconSize(QSize(24, 24));
  // Without this a right click would pass to the main window, whose own menu can hide the toolbar.
  toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
  window.addToolBar(Qt::RightToolBarArea, toolbar);
  for (const auto& row : MenuRows()) {
    if (row.toolbarKey.empty()) continue;
    QAction* action = toolbar->addAction(ToolbarIcon(row.toolbarKey), ToQt(row.toolTip));
    action->setToolTip(ToQt(row.toolTip));
    action->setObjectName(ToQt(row.toolbarKey));
    QObject::connect(action, &QAction::triggered, &window, [this, &row] { run_(row); });
    toolbarActions_.emplace(std::string(row.toolbarKey), action);
  }
}

QAction* MenusAndToolbar::MenuAction(std::string_view name) const {
  auto found = menuActions_.find(name);
  return found == menuActions_.end() ? nullptr : found->second;
}

QAction* MenusAndToolbar::ToolbarAction(std::string_view key) const {
  auto found = toolbarActions_.find(key);
  return found == toolbarActions_.end() ? nullptr : found->second;
}

QAction* MenusAndToolbar::CommandAction(CommandItem item) const {
  for (const auto& row : MenuRows()) {
    // The first matching row wins, and within a row the menu flag is tested before the toolbar
    // flag.
    if (row.flag == item) return MenuAction(row.name);
    if (row.toolbarFlag == item) return ToolbarAction(row.toolbarKey);
  }
  return nullptr;
}

void MenusAndToolbar::Apply(const CommandState& commands) {
  for (size_t index = 0; index < entry::CommandItemCount; ++index) {
    const auto item = static_cast<CommandItem>(index);
    // Relies on each CommandItem being named by a row's flag or toolbarFlag, so a new item needs
    // its row too.
    CommandAction(item)->setEnabled(commands.Enabled(item));
  }
}

// MainWindow's event filter returns this result for a shortcut override: true stops the event
// before a text box can claim the key, which leaves it to the menu.
bool MenusAndToolbar::IsEnabledShortcut(const QKeySequence& pressed) const {
  for (const auto& [name, action] : menuActions_)
    if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed)
      return true;
  return false;
}

}  // namespace zanbar::shell::ui
