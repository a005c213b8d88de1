// SPDX-License-Identifier: GPL-3.0-or-later
// Every row of the section table reaches every place that offers a section: the sections menu,
// the chooser, the section switch, the window names and the command line. Adding a row to the
// table is all it takes to add a section.
#include "sections/section_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>

#include "cli/core/command_line.h"
#include "entry/tests/recording_messages.h"
#include "entry/ui/qt_text.h"
#include "sections/common/ui/entry_window.h"
#include "shell/core/menu_table.h"
#include "shell/core/section_switch.h"
#include "shell/core/window_id.h"
#include "shell/ui/main_window.h"

namespace zanbar::shell::ui {
namespace {

using entry::ui::FromQt;

// Drives a real main window, built and loaded anew for each fixture test, and checks that a
// section's menu item and chooser button show the captions from its row and load its entry window.
// The sections are opened one after another in the same window, so each opening also starts from
// what the previous one left. The plain tests below need no main window: they check that entry
// windows map back to their sections and close one another, and that the command line takes just
// the verbs a row supports.
class SectionTable : public ::testing::Test {
 protected:
  SectionTable() : window(&messages) {
    window.resize(1024, 740);
    window.show();
    window.Load();
  }

  // Declared before window, which is given its address, so it is built first and destroyed last.
  entry::testing::RecordingMessages messages;
  MainWindow window;
};

TEST_F(SectionTable, EverySectionHasItsMenuItemAndItOpensTheSection) {
  for (const auto& section : sections::AllSections()) {
    SCOPED_TRACE(std::string(section.command));
    QAction* item = window.MenuAction(section.menuItem);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(FromQt(item->text()), section.menuCaption);
    const auto rows = MenuRows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const MenuRow& r) { return r.name == section.menuItem; });
    ASSERT_NE(row, rows.end());
    // Compares addresses: the menu row must point at the entry in the section table itself, not at
    // an equal copy.
    EXPECT_EQ(row->section, &section);
    window.RunMenuItem(section.menuItem);
    EXPECT_TRUE(window.IsLoaded(EntryWindowOf(section)));
  }
}

TEST_F(SectionTable, EverySectionHasItsChooserButtonAndItOpensTheSection) {
  for (const auto& section : sections::AllSections()) {
    SCOPED_TRACE(std::string(section.command));
    // Opening a section closes the chooser, as the last check in this loop requires, so each round
    // has to bring it back.
    window.RunMenuItem("mnunew");  // the chooser again
    auto* chooser = window.Frame(WindowId::ChooserWindow);
    ASSERT_NE(chooser, nullptr);
    // Finds the button by its Qt object name, so the chooser has to name its buttons as the table
    // does.
    auto* button =
        chooser->widget()->findChild<QPushButton*>(entry::ui::ToQt(section.chooserButton));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(FromQt(button->text()), section.chooserCaption);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(window.IsLoaded(EntryWindowOf(section)));
    EXPECT_FALSE(window.IsLoaded(WindowId::ChooserWindow));
  }
}

TEST(SectionWindows, EachSectionHasItsOwnEntryWindowThatTheOthersClose) {
  for (const auto& section : sections::AllSections()) {
    SCOPED_TRACE(std::string(section.command));
    const WindowId entry = EntryWindowOf(section);
    EXPECT_EQ(SectionOfWindow(entry), &section);
    EXPECT_EQ(WindowName(entry), section.design().name);
    EXPECT_EQ(section.makeForm()->Design().name, section.design().name);
    const auto closed = WindowsClosedBy(section);
    // A section that listed its own window would close what it is about to show. Each other
    // section's window must be listed exactly once.
    EXPECT_EQ(std::count(closed.begin(), closed.end(), entry), 0);
    for (const auto& other : sections::AllSections()) {
      if (&other == &section) continue;
      EXPECT_EQ(std::count(closed.begin(), closed.end(), EntryWindowOf(other)), 1) << other.command;
    }
  }
  EXPECT_EQ(SectionOfWindow(WindowId::SheetWindow), nullptr);
}

TEST(SectionCommands, EverySectionIsOfferedOnTheCommandLineByItsButtons) {
  const std::string usage(cli::UsageText());
  for (const auto& section : sections::AllSections()) {
    SCOPED_TRACE(std::string(section.command));
    std::vector<std::string_view> arguments = {"", section.command};
    // One value for each box makes the argument count right, so whether parsing succeeds depends
    // on the verb alone. The empty first argument is the verb's place, filled in below.
    for (size_t i = 0; i < section.boxes.size(); ++i) arguments.push_back("1");
    for (const auto& [verb, button] :
         {std::pair{"solve", section.solveButton}, std::pair{"graph", section.graphButton}}) {
      arguments[0] = verb;
      // An empty button name in the row means that the section does not offer this verb, and then
      // both the parser and the usage text must leave it out.
      const bool offered = !button.empty();
      EXPECT_EQ(cli::ParseArguments(arguments).request.has_value(), offered) << verb;
      const std::string line = "zanbar " + std::string(verb) + " " + std::string(section.command);
      // The space after the command word keeps it from matching a longer word that begins the same
      // way.
      EXPECT_EQ(usage.find(line + " ") != std::string::npos, offered) << verb;
    }
    // The checker of a pupil's working, for the sections that state a problem for it.
    arguments[0] = "check";
    const bool checked = section.checkProblem != nullptr;
    EXPECT_EQ(cli::ParseArguments(arguments).request.has_value(), checked);
    const auto checkLine = usage.find("zanbar check ");
    ASSERT_NE(checkLine, std::string::npos);
    // Cuts out the "check" line alone, since the same command words also appear on the solve and
    // graph lines.
    const std::string words = usage.substr(checkLine, usage.find('\n', checkLine) - checkLine);
    // The words are separated by bars, with a space at either end of the list, so the four forms
    // cover a first, last, middle and single word. A bare search would also accept part of a
    // longer word.
    EXPECT_EQ(words.find(" " + std::string(section.command) + "|") != std::string::npos ||
                  words.find("|" + std::string(section.command) + " ") != std::string::npos ||
                  words.find("|" + std::string(section.command) + "|") != std::string::npos ||
                  words.find(" " + std::string(section.command) + " ") != std::string::npos,
              checked);
  }
}

}  // namespace
}  // namespace zanbar::shell::ui
