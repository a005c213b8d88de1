// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/menu_table.h"

#include <vector>

namespace zanbar::shell {
namespace {

using entry::CommandItem;

// Builds the menu bar as one flat table of rows and looks rows up in it by name or by toolbar key.
// Nesting is held only in the rows: each names its parent in `menu`, and one that gives no parent
// stands at the top level. Fixed entries are written out, while the section entries are generated
// from the section list, one chooser group at a time. The table is made on the first request and
// then shared, so both lookups hand out pointers into the same rows.
void AddSectionItems(std::vector<MenuRow>& rows, std::string_view menu,
                     sections::ChooserGroup group) {
  // The loop variable has to stay a reference: each row keeps the address of its section, and with
  // a copy that address would dangle after the iteration.
  for (const auto& section : sections::AllSections())
    if (section.group == group)
      rows.push_back({.name = section.menuItem,
                      .menu = menu,
                      .caption = section.menuCaption,
                      .shortcut = section.menuShortcut,
                      .command = MenuCommand::ChooseSection,
                      .section = &section});
}

// Rows are appended in menu order, and a menu's own row comes before the rows that name it as
// parent.
std::vector<MenuRow> MakeRows() {
  // Designated initializers must follow the order in which MenuRow declares its fields; a field
  // left out takes its default. An entry that is also a toolbar button carries both in one row,
  // with separate flags where both can be switched: "list" has Report for the menu item and
  // ReportButton for the button.
  std::vector<MenuRow> rows = {
      {.name = "mnumlf", .caption = "ملف", .isMenu = true},
      {.name = "mnunew",
       .menu = "mnumlf",
       .caption = "جديد...",
       .shortcut = "Ctrl+N",
       .command = MenuCommand::OpenChooser,
       .toolbarKey = "new",
       .toolTip = "جديد"},
      {.name = "mnuworksheet",
       .menu = "mnumlf",
       .caption = "ورقة عمل...",
       .command = MenuCommand::Worksheet},
      {.name = "mnupractice",
       .menu = "mnumlf",
       .caption = "تمرّن...",
       .command = MenuCommand::Practice},
      {.name = "mnuclassview",
       .menu = "mnumlf",
       .caption = "متابعة الفصل...",
       .command = MenuCommand::ClassView},
      {.name = "mnusettings",
       .menu = "mnumlf",
       .caption = "الإعدادات...",
       .command = MenuCommand::DisplaySettings},
      {.name = "mnuexit", .menu = "mnumlf", .caption = "خروج", .command = MenuCommand::Exit},
      {.name = "mnuthrir", .caption = "تحرير", .isMenu = true, .flag = CommandItem::EditMenu},
      {.name = "mnuimage",
       .menu = "mnuthrir",
       .caption = "حفظ الحل البيانى...",
       .shortcut = "Ctrl+S",
       .flag = CommandItem::SaveGraph,
       .command = MenuCommand::SaveGraph,
       .toolbarKey = "copy1",
       .toolTip = "حفظ الحل البيانى",
       .toolbarFlag = CommandItem::SaveGraphButton},
      {.name = "mnusavetext",
       .menu = "mnuthrir",
       .caption = "حفظ الحل الجبري...",
       .shortcut = "Ctrl+D",
       .flag = CommandItem::SaveText,
       .command = MenuCommand::SaveText,
       .toolbarKey = "copy2",
       .toolTip = "حفظ الحل الجبري",
       .toolbarFlag = CommandItem::SaveTextButton},
      {.name = "list",
       .menu = "mnuthrir",
       .caption = "تقرير",
       .shortcut = "Ctrl+T",
       .flag = CommandItem::Report,
       .command = MenuCommand::Report,
       .toolbarKey = "list",
       .toolTip = "تقرير",
       .toolbarFlag = CommandItem::ReportButton},
      {.name = "mnucls",
       .menu = "mnuthrir",
       .caption = "مسح الرسم البيانى",
       .shortcut = "Ctrl+C",
       .flag = CommandItem::ClearSheet,
       .command = MenuCommand::ClearSheet,
       .toolbarKey = "cls",
       .toolTip = "مسح الرسم البيانى",
       .toolbarFlag = CommandItem::ClearSheetButton},
      {.name = "mnucheck",
       .menu = "mnuthrir",
       .caption = "تحقق من حلي...",
       .shortcut = "Ctrl+K",
       .command = MenuCommand::CheckSolution},
      {.name = "mnuaksam", .caption = "الاقسام", .isMenu = true, .flag = CommandItem::SectionsMenu},
  };
  AddSectionItems(rows, "mnuaksam", sections::ChooserGroup::Main);
  // This row is both an entry of "mnuaksam" and the parent of the next group, so the fundamentals
  // form a submenu below the main sections.
  rows.push_back({.name = "mnuasas", .menu = "mnuaksam", .caption = "اساسيات", .isMenu = true});
  AddSectionItems(rows, "mnuasas", sections::ChooserGroup::Fundamentals);
  // Kept apart from the first list because these menus must follow the section rows, whose number
  // depends on the section list.
  const std::vector<MenuRow> rest = {
      {.name = "mnutnsek", .caption = "تنسيق", .isMenu = true, .flag = CommandItem::FormatMenu},
      {.name = "mnusetb",
       .menu = "mnutnsek",
       .caption = " اعداد الشبكة البيانية...",
       .shortcut = "Ctrl+F",
       .flag = CommandItem::GraphSettings,
       .command = MenuCommand::GraphSettings},
      {.name = "mnuhelp", .caption = "تعليمات", .isMenu = true, .flag = CommandItem::HelpMenu},
      {.name = "mnuinfo",
       .menu = "mnuhelp",
       .caption = "حول البرنامج",
       .command = MenuCommand::About},
      {.name = "mnuhelp2",
       .menu = "mnuhelp",
       .caption = "مساعدة",
       .shortcut = "F1",
       .command = MenuCommand::HelpPage,
       .toolbarKey = "help",
       .toolTip = "مساعدة",
       .toolbarFlag = CommandItem::HelpButton},
      {.name = "mnuzanbar",
       .menu = "mnuhelp",
       .caption = "موقع البرنامج على الانترنت",
       .command = MenuCommand::ProductPage,
       .toolbarKey = "zanbar",
       .toolTip = "موقع زنبار فى الرياضيات",
       .toolbarFlag = CommandItem::WebsiteButton},
  };
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}

}  // namespace

std::span<const MenuRow> MenuRows() {
  // Initialized once, on the first call, and const afterwards, so the vector never reallocates and
  // the span and row pointers given out stay valid.
  static const std::vector<MenuRow> rows = MakeRows();
  return rows;
}

// A linear search where the first match wins; an unknown name gives null, so callers must check.
const MenuRow* FindMenuRow(std::string_view name) {
  for (const auto& row : MenuRows())
    if (row.name == name) return &row;
  return nullptr;
}

// The key is not the row's name: "copy1" finds the row "mnuimage". Null when no button has the
// key.
const MenuRow* FindToolbarRow(std::string_view key) {
  // Without the emptiness test, an empty key would match the first row that has no toolbar button.
  for (const auto& row : MenuRows())
    if (!row.toolbarKey.empty() && row.toolbarKey == key) return &row;
  return nullptr;
}

}  // namespace zanbar::shell
