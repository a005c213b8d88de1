#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "entry/core/messages.h"
#include "entry/ui/window_design.h"
#include "sections/common/core/entry_form.h"
#include "shell/core/command_state.h"
#include "shell/core/menu_table.h"
#include "shell/core/section_switch.h"
#include "shell/ui/child_windows.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace zanbar::graph::ui {
class SheetWindow;
class StripWindow;
}  // namespace zanbar::graph::ui
namespace zanbar::output::ui {
class SolutionWindow;
}
namespace zanbar::sections::ui {
class EntryWindow;
}

namespace zanbar::shell::ui {

class ChooserWindow;

// The main window: menus, the toolbar on the right, the command state, and the child
// windows, each loaded on first touch and gone when unloaded.
class MainWindow : public QMainWindow, private sections::Host, private SwitchPort {
  Q_OBJECT

 public:
  // Messages go to the given recorder, or to message boxes over this window when null.
  explicit MainWindow(entry::Messages* messages = nullptr);
  ~MainWindow() override;

  // The load handler: most commands off, then the chooser.
  void Load();

  const CommandState& Commands() const { return commands_; }
  QAction* MenuAction(std::string_view name) const;
  QAction* ToolbarAction(std::string_view key) const;
  // Runs a menu item's or a toolbar button's action, as a click does.
  void RunMenuItem(std::string_view name);
  void RunToolbarKey(std::string_view key);

  bool IsLoaded(WindowId window) const { return windows_.IsLoaded(window); }
  QMdiSubWindow* Frame(WindowId window) const { return windows_.Frame(window); }
  void Unload(WindowId window) override { windows_.Unload(window); }

  // Touching a window loads it.
  graph::ui::SheetWindow& Sheet();
  graph::ui::StripWindow& Strip();
  output::ui::SolutionWindow& Solution();
  ChooserWindow& Chooser();
  // The entry window, when loaded.
  sections::ui::EntryWindow* Entry(WindowId window) const;

  sections::Ports& SectionPorts() { return *ports_; }
  void Choose(const sections::Section& section, bool fromMenu);

  // "تحقق من حلي" for the open algebraic section: the check window, loaded on first touch,
  // with the section's boxes as they are now. A menu row may run it as well as the button.
  void ShowCheckWindow() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class SheetAccess;
  class SolutionAccess;

  void BuildMenus();
  void BuildToolbar();
  void Run(const MenuRow& row);
  void ShowGraphSettings();
  void ApplyCommandState();
  QAction* CommandAction(entry::CommandItem item) const;
  template <typename Window>
  Window& Touch(WindowId window, const std::function<Window*()>& make);
  void WindowUnloaded(WindowId window, QWidget& content);
  const sections::Section* OpenSection() const;
  void ShowProgramSolution();
  void AskExit();
  void ShowAbout();
  void OpenMakerPage();

  // sections::Host
  void SetCommand(entry::CommandItem item, bool enabled) override;
  void UnloadPictureWindows() override;
  void ShowPicture(entry::PictureWindow window, std::string_view pictureFile) override;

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
  std::map<std::string, QAction*, std::less<>> menuActions_;
  std::map<std::string, QAction*, std::less<>> toolbarActions_;
  ChildWindows windows_;
  bool exiting_ = false;
};

}  // namespace zanbar::shell::ui
