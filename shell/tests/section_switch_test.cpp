#include "shell/core/section_switch.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "entry/core/form_model.h"
#include "entry/tests/recording_messages.h"
#include "shell/core/command_state.h"

namespace zanbar::shell {
namespace {

using entry::CommandItem;

class NullSheet : public graph::SheetPort {
 public:
  void Clear() override {}
  void SetPenWidth(int) override {}
  void SetLineStyle(graph::LineStyle) override {}
  void SetPenColour(graph::Rgb) override {}
  void Line(double, double, double, double) override {}
  void Line(double, double, double, double, graph::Rgb) override {}
  void Point(double, double) override {}
  void Circle(double, double, double) override {}
  void SetBackground(graph::Rgb) override {}
};

class NullSolution : public output::SolutionPort {
 public:
  void Show() override {}
  void SetText(std::string_view) override {}
  std::string Text() override { return " "; }
};

// The main window without a screen: which windows are loaded, the entry windows' own
// handlers run on window models, and a log of the switch's steps.
class FakeMainWindow : public SwitchPort, public sections::Host {
 public:
  FakeMainWindow() { commands.Apply(MainWindowLoadWrites()); }

  void UnloadChooser() override { Unload(WindowId::frmnew); }
  void ShowStrip() override { Show(WindowId::frmlabel); }
  void ShowEntry(const SectionRow& section) override {
    const auto window = section.entryWindow;
    Show(window);
    if (forms.count(window)) return;
    auto& form = forms[window] = section.makeForm();
    auto& model = models[window] = std::make_unique<entry::FormModel>(
        form->Spec(), [this, window](std::string_view box) {
          forms[window]->TextChanged(*models[window], box);
        });
    form->Load(*model, ports);
  }
  void ShowSheet() override { Show(WindowId::Frmback); }
  void PlaceSheet(int top, int left) override {
    Show(WindowId::Frmback);
    log.push_back("place sheet " + std::to_string(top) + "," + std::to_string(left));
  }
  void Unload(WindowId window) override {
    if (!loaded.erase(window)) return;
    log.push_back("unload " + std::string(WindowName(window)));
    if (auto it = forms.find(window); it != forms.end()) {
      it->second->Unload(ports);
      forms.erase(window);
      models.erase(window);
    }
  }
  void SetCommand(CommandItem item, bool enabled) override { commands.Set(item, enabled); }
  void UnloadPictureWindows() override {
    Unload(WindowId::frmhelp);
    Unload(WindowId::frmtd);
  }
  void DisableEntryControl(const SectionRow& section, std::string_view control) override {
    models.at(section.entryWindow)->SetEnabled(control, false);
  }
  void ClearSheet() override {
    Show(WindowId::Frmback);
    log.push_back("clear sheet");
  }
  void ClearEntryBoxes(const SectionRow& section) override {
    log.push_back("clear boxes");
    entry::ClearTextBoxes(*models.at(section.entryWindow));
  }
  void SetStripCaption(std::string_view caption) override {
    Show(WindowId::frmlabel);
    strip = caption;
    log.push_back("strip caption");
  }
  void SetSheetCaption(std::string_view caption) override {
    Show(WindowId::Frmback);
    sheetCaption = caption;
    log.push_back("sheet caption");
  }

  void Show(WindowId window) {
    if (loaded.insert(window).second) log.push_back("load " + std::string(WindowName(window)));
  }

  // The flags in the order of CommandItem, as a string of 1s and 0s.
  std::string Flags() const {
    std::string flags;
    for (size_t i = 0; i < entry::CommandItemCount; ++i)
      flags += commands.Enabled(static_cast<CommandItem>(i)) ? '1' : '0';
    return flags;
  }

  entry::testing::RecordingMessages messages;
  NullSheet sheet;
  NullSolution solution;
  sections::Ports ports{messages, sheet, solution, *this};
  CommandState commands;
  std::set<WindowId> loaded{WindowId::frmnew};
  std::map<WindowId, std::unique_ptr<sections::EntryForm>> forms;
  std::map<WindowId, std::unique_ptr<entry::FormModel>> models;
  std::vector<std::string> log;
  std::string strip, sheetCaption;
};

const SectionRow& Section(WindowId window) { return *SectionOfWindow(window); }

struct Step {
  WindowId section;
  bool fromMenu;
};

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
  using W = WindowId;
  struct Case {
    std::string name;
    std::vector<Step> steps;
    std::string flags;
    std::set<WindowId> windows;
  };
  const std::set<W> graph = {W::frmlabel, W::Frmback};
  auto with = [&](W entry) {
    auto windows = graph;
    windows.insert(entry);
    return windows;
  };
  const Case cases[] = {
      {"start", {}, "000001111000000", {W::frmnew}},
      {"chooser one", {{W::frmone, false}}, "111101000010011", {W::frmlabel, W::frmone}},
      {"chooser two", {{W::frmtwo, false}}, "111111111111111", with(W::frmtwo)},
      {"chooser one2", {{W::frmone2, false}}, "111111111111111", with(W::frmone2)},
      {"chooser quadratic", {{W::frmtr, false}}, "111111111111111", with(W::frmtr)},
      // The pair keeps "cls", "help", "zanbar" and mnuimage off from the start.
      {"chooser pair", {{W::frmshbka, false}}, "111100011100000", with(W::frmshbka)},
      {"two, menu pair", {{W::frmtwo, false}, {W::frmshbka, true}}, "111110011100111",
       with(W::frmshbka)},
      // Leaving the pair runs its unload, which enables the report and the text export again.
      {"pair, chooser two", {{W::frmshbka, false}, {W::frmtwo, false}}, "111111111111111",
       with(W::frmtwo)},
      {"two, menu one", {{W::frmtwo, false}, {W::frmone, true}}, "111101000010011",
       {W::frmlabel, W::frmone}},
      {"pair, menu one", {{W::frmshbka, false}, {W::frmone, true}}, "111101100011011",
       {W::frmlabel, W::frmone}},
      {"one, menu quadratic", {{W::frmone, false}, {W::frmtr, true}}, "111111111111111",
       with(W::frmtr)},
      {"one, chooser pair", {{W::frmone, false}, {W::frmshbka, false}}, "111100000100011",
       with(W::frmshbka)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeMainWindow shell;
    Switch(shell, c.steps);
    EXPECT_EQ(shell.Flags(), c.flags);
    EXPECT_EQ(shell.loaded, c.windows);
  }
}

TEST(SectionSwitch, ClosesSolutionAndPictureWindowsAndNamesStripAndSheet) {
  for (const auto& section : Sections()) {
    SCOPED_TRACE(std::string(section.menuItem));
    for (bool fromMenu : {false, true}) {
      FakeMainWindow shell;
      Switch(shell, {{WindowId::frmtwo, false}});
      for (auto window : {WindowId::frmgb, WindowId::frmhelp, WindowId::frmtd, WindowId::frmset,
                          WindowId::frmshow2})
        shell.Show(window);
      Switch(shell, {{section.entryWindow, fromMenu}});
      for (auto window : {WindowId::frmgb, WindowId::frmhelp, WindowId::frmtd})
        EXPECT_FALSE(shell.loaded.count(window)) << WindowName(window);
      // The strip, the settings and the about window are left as they are.
      for (auto window : {WindowId::frmlabel, WindowId::frmset, WindowId::frmshow2})
        EXPECT_TRUE(shell.loaded.count(window)) << WindowName(window);
      EXPECT_EQ(shell.loaded.count(WindowId::Frmback), section.usesSheet ? 1u : 0u);
      EXPECT_EQ(shell.strip, section.stripCaption);
      EXPECT_EQ(shell.sheetCaption, section.usesSheet ? section.sheetCaption
                                                      : Section(WindowId::frmtwo).sheetCaption);
    }
  }
}

TEST(SectionSwitch, ChooserEmptiesTheBoxesAgainAndTheMenuKeepsThem) {
  for (bool fromMenu : {false, true}) {
    SCOPED_TRACE(fromMenu ? "menu" : "chooser");
    FakeMainWindow shell;
    Switch(shell, {{WindowId::frmone, false}});
    auto& model = *shell.models.at(WindowId::frmone);
    // The chooser cleared the fresh window: the preview of three empty boxes.
    EXPECT_EQ(model.Text("Text1"), "");
    EXPECT_EQ(model.Text("Text6"), "س+()=");
    model.SetText("Text1", "2");
    Switch(shell, {{WindowId::frmone, fromMenu}});
    EXPECT_EQ(model.Text("Text1"), fromMenu ? "2" : "");
  }
}

TEST(SectionSwitch, StepOrderOfEachSection) {
  struct Case {
    WindowId section;
    bool fromMenu;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {WindowId::frmtwo,
       false,
       {"unload frmnew", "load frmlabel", "load frmtwo", "load Frmback", "clear sheet",
        "clear boxes", "strip caption", "sheet caption"}},
      // The one-unknown strip appears only when its caption is written.
      {WindowId::frmone,
       false,
       {"unload frmnew", "load frmone", "clear boxes", "load frmlabel", "strip caption"}},
      // The pair writes its captions before clearing.
      {WindowId::frmshbka,
       false,
       {"unload frmnew", "load frmlabel", "load frmshbka", "load Frmback", "strip caption",
        "sheet caption", "clear sheet", "clear boxes"}},
      {WindowId::frmtr,
       true,
       {"load Frmback", "clear sheet", "place sheet 400,1700", "load frmtr", "load frmlabel",
        "strip caption", "sheet caption"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(WindowName(c.section)));
    FakeMainWindow shell;
    Switch(shell, {{c.section, c.fromMenu}});
    EXPECT_EQ(shell.log, c.log);
  }
}

TEST(SectionSwitch, OnlyTheChooserDisablesTheTwoUnknownProjections) {
  FakeMainWindow shell;
  Switch(shell, {{WindowId::frmone2, false}});
  auto& model = *shell.models.at(WindowId::frmone2);
  EXPECT_FALSE(model.Enabled("Command3"));
  model.SetEnabled("Command3", true);
  Switch(shell, {{WindowId::frmone2, true}});
  EXPECT_TRUE(model.Enabled("Command3"));
  Switch(shell, {{WindowId::frmone2, false}});
  EXPECT_FALSE(model.Enabled("Command3"));
}

TEST(CommandState, FlagsAreIndependentAndStartEnabled) {
  CommandState state;
  for (size_t i = 0; i < entry::CommandItemCount; ++i)
    EXPECT_TRUE(state.Enabled(static_cast<CommandItem>(i)));
  state.Apply(MainWindowLoadWrites());
  // Items under a disabled top menu keep their own flags.
  EXPECT_FALSE(state.Enabled(CommandItem::mnuthrir));
  EXPECT_TRUE(state.Enabled(CommandItem::mnusavetext));
  EXPECT_TRUE(state.Enabled(CommandItem::list));
  EXPECT_FALSE(state.Enabled(CommandItem::ButtonList));
}

}  // namespace
}  // namespace zanbar::shell
