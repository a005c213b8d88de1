// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/section_switch.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "entry/core/form_model.h"
#include "entry/tests/recording_messages.h"
#include "graph/core/sheet_ops.h"
#include "sections/common/core/headless_section.h"
#include "sections/linear/core/linear_design.h"
#include "sections/linear2/core/linear2_design.h"
#include "shell/core/command_state.h"
#include "shell/tests/section_windows.h"

namespace zanbar::shell {
namespace {

using test::Linear2Window;
using test::LinearWindow;
using test::PairWindow;
using test::QuadraticWindow;
using test::SystemWindow;

using entry::CommandItem;

// The main window without a screen: which windows are loaded, the entry windows' own
// handlers run on window models, and a log of the switch's steps.
class FakeMainWindow : public SwitchPort, public sections::Host {
 public:
  // Flags start as the main window's load leaves them, not all on: the "start" case below reads
  // 000001111000000.
  FakeMainWindow() { commands.Apply(MainWindowLoadWrites()); }

  void UnloadChooser() override { Unload(WindowId::ChooserWindow); }
  void ShowStrip() override { Show(WindowId::StripWindow); }
  // Showing a section that is already loaded keeps its model and the text in it. Only the first
  // show builds the form and runs its load.
  void ShowEntry(const sections::Section& section) override {
    const auto window = EntryWindowOf(section);
    Show(window);
    if (windows.count(window)) return;
    // The section is stored in the map before Load runs, so a call that comes back through ports
    // during the load can find it there.
    auto& entry = windows[window] =
        std::make_unique<sections::HeadlessSection>(section.makeForm(), ports);
    entry->Load();
  }
  void ShowSheet() override { Show(WindowId::SheetWindow); }
  // Like the other calls that touch the sheet or the strip, this loads the window first if needed,
  // so the log shows the load just before the step that caused it.
  void PlaceSheet(int top, int left) override {
    Show(WindowId::SheetWindow);
    log.push_back("place sheet " + std::to_string(top) + "," + std::to_string(left));
  }
  void Unload(WindowId window) override {
    // Closing a window that is not loaded does nothing and logs nothing, so the log holds only
    // real closings.
    if (!loaded.erase(window)) return;
    log.push_back("unload " + std::string(WindowName(window)));
    if (auto found = windows.find(window); found != windows.end()) {
      // The form's own unload handler runs while the form still exists, and it may write command
      // flags through ports. The map entry, which owns the form, goes only afterwards.
      found->second->Form().Unload(ports);
      windows.erase(found);
    }
  }
  void SetCommand(CommandItem item, bool enabled) override { commands.Set(item, enabled); }
  void UnloadPictureWindows() override {
    Unload(WindowId::QuickHelpWindow);
    Unload(WindowId::ExercisesWindow);
  }
  void ShowPicture(entry::PictureWindow, std::string_view) override {}
  void ShowCheckWindow() override {}
  void DisableEntryControl(const sections::Section& section, std::string_view control) override {
    // The entry window must already be shown: at() throws for a section that has no model yet.
    // ClearEntryBoxes has the same condition, so a switch that clears or disables before showing
    // fails the test.
    windows.at(EntryWindowOf(section))->Model().SetEnabled(control, false);
  }
  void ClearSheet() override {
    Show(WindowId::SheetWindow);
    log.push_back("clear sheet");
  }
  void ClearEntryBoxes(const sections::Section& section) override {
    log.push_back("clear boxes");
    entry::ClearTextBoxes(windows.at(EntryWindowOf(section))->Model());
  }
  void SetStripCaption(std::string_view caption) override {
    Show(WindowId::StripWindow);
    strip = caption;
    log.push_back("strip caption");
  }
  void SetSheetCaption(std::string_view caption) override {
    Show(WindowId::SheetWindow);
    sheetCaption = caption;
    log.push_back("sheet caption");
  }

  // Logs a load only when the window was not in the set, so showing it again leaves no trace in
  // the log.
  void Show(WindowId window) {
    if (loaded.insert(window).second) log.push_back("load " + std::string(WindowName(window)));
  }

  // The flags in the order of CommandItem, as a string of 1s and 0s.
  std::string Flags() const {
    std::string flags;
    for (size_t index = 0; index < entry::CommandItemCount; ++index)
      flags += commands.Enabled(static_cast<CommandItem>(index)) ? '1' : '0';
    return flags;
  }

  entry::testing::RecordingMessages messages;
  graph::SheetRecorder sheet;
  output::SolutionRecorder solution;
  // Declared after the recorders it is built from and before windows. Members are destroyed in
  // reverse order, so the sections that were given these ports go first.
  sections::Ports ports{messages, sheet, solution, *this};
  CommandState commands;
  // The chooser is open at the start, which is why a first chooser switch logs "unload frmnew".
  std::set<WindowId> loaded{WindowId::ChooserWindow};
  std::map<WindowId, std::unique_ptr<sections::HeadlessSection>> windows;
  std::vector<std::string> log;
  std::string strip, sheetCaption;
};

// Takes entry windows only: SectionOfWindow gives null for a window such as the sheet, and the
// result is dereferenced here.
const sections::Section& Section(WindowId window) { return *SectionOfWindow(window); }

struct Step {
  WindowId section;
  bool fromMenu;
};

// Runs the steps in order on one shell, so flags, windows and typed text carry over from each step
// to the next.
void Switch(FakeMainWindow& shell, const std::vector<Step>& steps) {
  for (const auto& step : steps) {
    if (step.fromMenu) {
      MenuSwitch(Section(step.section), shell);
    } else {
      ChooserSwitch(Section(step.section), shell);
    }
  }
}

// Flags, in CommandItem order: mnuthrir mnuaksam mnutnsek mnuhelp mnuimage mnusavetext list
// mnucls mnusetb | "copy1" "copy2" "list" "cls" "help" "zanbar".
TEST(SectionSwitch, FlagsAndWindowsFromEachStartingState) {
  using enum WindowId;
  struct Case {
    std::string name;
    std::vector<Step> steps;
    std::string flags;
    std::set<WindowId> windows;
  };
  // What a section with a sheet leaves open besides its entry window. The one-unknown cases list
  // their windows themselves, as they end without the sheet.
  const std::set<WindowId> graph = {StripWindow, SheetWindow};
  auto with = [&](WindowId entry) {
    auto windows = graph;
    windows.insert(entry);
    return windows;
  };
  // A result can depend on the history, because the pair leaves some flags as it finds them. From
  // the start the chooser gives 111100011100000; after two, which turns on all fifteen, the menu
  // gives 111110011100111, with the fifth and the last three still on. The way in matters too:
  // from the flags one leaves, 111101000010011, the menu gives the pair 111110010100111 and the
  // chooser 111100000100011, so only the menu turns mnuimage, mnucls and "cls" back on.
  const Case cases[] = {
      {"start", {}, "000001111000000", {ChooserWindow}},
      {"chooser one", {{LinearWindow(), false}}, "111101000010011", {StripWindow, LinearWindow()}},
      {"chooser two", {{SystemWindow(), false}}, "111111111111111", with(SystemWindow())},
      {"chooser one2", {{Linear2Window(), false}}, "111111111111111", with(Linear2Window())},
      {"chooser quadratic",
       {{QuadraticWindow(), false}},
       "111111111111111",
       with(QuadraticWindow())},
      // The pair keeps "cls", "help", "zanbar" and mnuimage off from the start.
      {"chooser pair", {{PairWindow(), false}}, "111100011100000", with(PairWindow())},
      {"two, menu pair",
       {{SystemWindow(), false}, {PairWindow(), true}},
       "111110011100111",
       with(PairWindow())},
      // Leaving the pair runs its unload, which enables the report and the text export again.
      {"pair, chooser two",
       {{PairWindow(), false}, {SystemWindow(), false}},
       "111111111111111",
       with(SystemWindow())},
      {"two, menu one",
       {{SystemWindow(), false}, {LinearWindow(), true}},
       "111101000010011",
       {StripWindow, LinearWindow()}},
      // The pair's unload enables the report; the one-unknown row turns it off again.
      {"pair, menu one",
       {{PairWindow(), false}, {LinearWindow(), true}},
       "111101000010011",
       {StripWindow, LinearWindow()}},
      {"one, menu pair, menu one",
       {{LinearWindow(), false}, {PairWindow(), true}, {LinearWindow(), true}},
       "111101000010011",
       {StripWindow, LinearWindow()}},
      {"pair, menu two",
       {{PairWindow(), false}, {SystemWindow(), true}},
       "111111111111111",
       with(SystemWindow())},
      {"pair, menu one, menu pair",
       {{PairWindow(), false}, {LinearWindow(), true}, {PairWindow(), true}},
       "111110010100111",
       with(PairWindow())},
      {"one, menu quadratic",
       {{LinearWindow(), false}, {QuadraticWindow(), true}},
       "111111111111111",
       with(QuadraticWindow())},
      {"one, chooser pair",
       {{LinearWindow(), false}, {PairWindow(), false}},
       "111100000100011",
       with(PairWindow())},
  };
  for (const auto& history : cases) {
    SCOPED_TRACE(history.name);
    FakeMainWindow shell;
    Switch(shell, history.steps);
    EXPECT_EQ(shell.Flags(), history.flags);
    // Compares the whole set, so a window left open by mistake fails as well as a missing one.
    EXPECT_EQ(shell.loaded, history.windows);
  }
}

TEST(SectionSwitch, ClosesSolutionAndPictureWindowsAndNamesStripAndSheet) {
  for (const auto& section : sections::AllSections()) {
    SCOPED_TRACE(std::string(section.menuItem));
    for (bool fromMenu : {false, true}) {
      FakeMainWindow shell;
      // Starting from the system section loads the sheet and gives it a caption, so a section
      // without a sheet has something to close.
      Switch(shell, {{SystemWindow(), false}});
      for (auto window :
           {WindowId::SolutionWindow, WindowId::QuickHelpWindow, WindowId::ExercisesWindow,
            WindowId::GraphSettingsWindow, WindowId::AboutWindow})
        shell.Show(window);
      // One round goes to the system section itself, so switching to the section already open must
      // close the same windows.
      Switch(shell, {{EntryWindowOf(section), fromMenu}});
      for (auto window :
           {WindowId::SolutionWindow, WindowId::QuickHelpWindow, WindowId::ExercisesWindow})
        EXPECT_FALSE(shell.loaded.count(window)) << WindowName(window);
      // The strip, the settings and the about window are left as they are.
      for (auto window :
           {WindowId::StripWindow, WindowId::GraphSettingsWindow, WindowId::AboutWindow})
        EXPECT_TRUE(shell.loaded.count(window)) << WindowName(window);
      EXPECT_EQ(shell.loaded.count(WindowId::SheetWindow), section.usesSheet ? 1u : 0u);
      EXPECT_EQ(shell.strip, section.stripCaption);
      // A section without a sheet writes no sheet caption. The shell keeps the last one written
      // even after the sheet is unloaded, so the system section's caption is expected there.
      EXPECT_EQ(shell.sheetCaption,
                section.usesSheet ? section.sheetCaption : Section(SystemWindow()).sheetCaption);
    }
  }
}

TEST(SectionSwitch, ChooserEmptiesTheBoxesAgainAndTheMenuKeepsThem) {
  for (bool fromMenu : {false, true}) {
    SCOPED_TRACE(fromMenu ? "menu" : "chooser");
    FakeMainWindow shell;
    Switch(shell, {{LinearWindow(), false}});
    // This reference survives the second switch below, because a switch to the same section does
    // not unload its entry window and ShowEntry does not rebuild it.
    auto& model = shell.windows.at(LinearWindow())->Model();
    // The chooser cleared the fresh window: the preview of three empty boxes.
    EXPECT_EQ(model.Text(sections::linear::kCoefficientA), "");
    EXPECT_EQ(model.Text(sections::linear::kPreviewBox), "س+()=");
    model.SetText(sections::linear::kCoefficientA, "2");
    Switch(shell, {{LinearWindow(), fromMenu}});
    // The same model is read after both ways in: the chooser clears the typed "2", the menu leaves
    // it.
    EXPECT_EQ(model.Text(sections::linear::kCoefficientA), fromMenu ? "2" : "");
  }
}

// Compares complete logs, so an extra, missing or moved step fails. The quadratic case comes from
// the menu: its log neither unloads the chooser nor clears the boxes, and "clear sheet" comes
// before "place sheet" and before the entry window loads.
TEST(SectionSwitch, StepOrderOfEachSection) {
  struct Case {
    WindowId section;
    bool fromMenu;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {SystemWindow(),
       false,
       {"unload frmnew", "load frmlabel", "load frmtwo", "load Frmback", "clear sheet",
        "clear boxes", "strip caption", "sheet caption"}},
      // The one-unknown strip appears only when its caption is written.
      {LinearWindow(),
       false,
       {"unload frmnew", "load frmone", "clear boxes", "load frmlabel", "strip caption"}},
      // The pair writes its captions before clearing.
      {PairWindow(),
       false,
       {"unload frmnew", "load frmlabel", "load frmshbka", "load Frmback", "strip caption",
        "sheet caption", "clear sheet", "clear boxes"}},
      {QuadraticWindow(),
       true,
       {"load Frmback", "clear sheet", "place sheet 400,1700", "load frmtr", "load frmlabel",
        "strip caption", "sheet caption"}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(std::string(WindowName(expected.section)));
    FakeMainWindow shell;
    Switch(shell, {{expected.section, expected.fromMenu}});
    EXPECT_EQ(shell.log, expected.log);
  }
}

TEST(SectionSwitch, OnlyTheChooserDisablesTheTwoUnknownProjections) {
  FakeMainWindow shell;
  Switch(shell, {{Linear2Window(), false}});
  auto& model = shell.windows.at(Linear2Window())->Model();
  EXPECT_FALSE(model.Enabled(sections::linear2::kProjectionsButton));
  // Enabled by hand so that a menu switch that disabled the button would show. The window stays
  // loaded, so no fresh form hides the result.
  model.SetEnabled(sections::linear2::kProjectionsButton, true);
  Switch(shell, {{Linear2Window(), true}});
  EXPECT_TRUE(model.Enabled(sections::linear2::kProjectionsButton));
  // The chooser disables the button even on a window that is already open, not just on a new one.
  Switch(shell, {{Linear2Window(), false}});
  EXPECT_FALSE(model.Enabled(sections::linear2::kProjectionsButton));
}

TEST(CommandState, FlagsAreIndependentAndStartEnabled) {
  CommandState state;
  for (size_t index = 0; index < entry::CommandItemCount; ++index)
    EXPECT_TRUE(state.Enabled(static_cast<CommandItem>(index)));
  // Applied over a state with every flag on, so a flag found off below was turned off by these
  // writes.
  state.Apply(MainWindowLoadWrites());
  // Items under a disabled top menu keep their own flags.
  EXPECT_FALSE(state.Enabled(CommandItem::EditMenu));
  EXPECT_TRUE(state.Enabled(CommandItem::SaveText));
  EXPECT_TRUE(state.Enabled(CommandItem::Report));
  // The report's menu item and its toolbar button have separate flags: the load leaves the first
  // on and the second off.
  EXPECT_FALSE(state.Enabled(CommandItem::ReportButton));
}

}  // namespace
}  // namespace zanbar::shell
