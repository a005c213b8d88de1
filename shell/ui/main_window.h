// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "entry/core/messages.h"
#include "sections/common/core/entry_form.h"
#include "shell/core/command_state.h"
#include "shell/core/menu_table.h"
#include "shell/core/section_switch.h"
#include "shell/ui/menus_and_toolbar.h"
#include "shell/ui/web_addresses.h"
#include "shell/ui/window_placer.h"

class QMdiArea;

namespace zanbar::shell::ui {

class HelpPageWindow;

// The main window: the command state and what the menus, the toolbar and the sections ask
// of it. Its menus and toolbar and the placing of its child windows are classes of their own.
class MainWindow : public QMainWindow, private sections::Host, private SwitchPort {
  Q_OBJECT

 public:
  // Messages go to the given recorder, or to message boxes over this window when null.
  explicit MainWindow(entry::Messages* messages = nullptr);
  ~MainWindow() override;

  // The load handler: most commands off, then the chooser.
  void Load();

  const CommandState& Commands() const { return commands_; }
  QAction* MenuAction(std::string_view name) const { return menus_->MenuAction(name); }
  QAction* ToolbarAction(std::string_view key) const { return menus_->ToolbarAction(key); }
  // Runs a menu item's or a toolbar button's action, as a click does.
  void RunMenuItem(std::string_view name);
  void RunToolbarKey(std::string_view key);

  bool IsLoaded(WindowId window) const { return placer_.IsLoaded(window); }
  QMdiSubWindow* Frame(WindowId window) const { return placer_.Frame(window); }
  void Unload(WindowId window) override { placer_.Unload(window); }

  // Touching a window loads it.
  graph::ui::SheetWindow& Sheet() { return placer_.Sheet(); }
  graph::ui::StripWindow& Strip() { return placer_.Strip(); }
  output::ui::SolutionWindow& Solution() { return placer_.Solution(); }
  ChooserWindow& Chooser() { return placer_.Chooser(); }
  // The entry window, when loaded.
  sections::ui::EntryWindow* Entry(WindowId window) const { return placer_.Entry(window); }

  sections::Ports& SectionPorts() { return *ports_; }
  void Choose(const sections::Section& section, bool fromMenu);

  // "تحقق من حلي" for the open algebraic section: the check window, loaded on first touch,
  // with the section's boxes as they are now. A menu row may run it as well as the button.
  void ShowCheckWindow() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The help page in the desktop's browser, or in the program's own window.
  void OpenHelp();
  // "تمرّن": the practice window on the pupil's progress store.
  void OpenPractice();
  // «متابعة الفصل»: the teacher's class view on the teacher's store.
  void OpenClassView();
  void ShowHelpInProgram(const QString& page);
  // The active child window when Escape may close it.
  std::optional<WindowId> ActiveClosableWindow() const;
  class SheetAccess;
  class SolutionAccess;

  void Run(const MenuRow& row);
  // The check window's load, which needs the open section, is this window's own.
  template <typename Window>
  Window& Touch(WindowId window, const std::function<Window*()>& make) {
    return placer_.Touch<Window>(window, make);
  }
  const sections::Section* OpenSection() const;
  void ShowProgramSolution();
  void AskExit();
  void OpenMakerPage();

  // sections::Host
  void SetCommand(entry::CommandItem item, bool enabled) override;
  void UnloadPictureWindows() override;
  void ShowPicture(entry::PictureWindow kind, std::string_view pictureFile) override;

  // SwitchPort
  void UnloadChooser() override;
  void ShowStrip() override;
  void ShowEntry(const sections::Section& section) override;
  void ShowSheet() override;
  void PlaceSheet(int top, int left) override;
  void DisableEntryControl(const sections::Section& section, std::string_view control) override;
  void ClearSheet() override;
  void ClearEntryBoxes(const sections::Section& section) override;
  void SetStripCaption(std::string_view caption) override;
  void SetSheetCaption(std::string_view caption) override;

  QMdiArea* area_;
  std::unique_ptr<entry::Messages> ownMessages_;
  entry::Messages* messages_;
  std::unique_ptr<SheetAccess> sheetAccess_;
  std::unique_ptr<SolutionAccess> solutionAccess_;
  std::unique_ptr<sections::Ports> ports_;
  CommandState commands_;
  WebAddresses web_ = ReadWebAddresses();
  WindowPlacer placer_;
  std::unique_ptr<MenusAndToolbar> menus_;
  bool exiting_ = false;
  // The section whose equation the check window checks, while it is open.
  const sections::Section* checkedSection_ = nullptr;
  QPointer<HelpPageWindow> helpPage_;  // made the first time no browser takes the help page
};

}  // namespace zanbar::shell::ui
