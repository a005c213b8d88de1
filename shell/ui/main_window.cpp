// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include "check/ui/check_window.h"
#include "entry/ui/qt_messages.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/skin.h"
#include "graph/ui/sheet_window.h"
#include "graph/ui/strip_window.h"
#include "output/ui/graph_export.h"
#include "output/ui/report.h"
#include "output/ui/solution_text_export.h"
#include "output/ui/solution_window.h"
#include "practice/ui/class_view_window.h"
#include "practice/ui/practice_window.h"
#include "progress/sql/open_store.h"
#include "progress/sql/sql_progress_store.h"
#include "sections/common/core/headless_section.h"
#include "sections/common/ui/entry_window.h"
#include "shell/core/web_pages.h"
#include "shell/ui/browser.h"
#include "shell/ui/help_page_window.h"
#include "shell/ui/picture_window.h"
#include "worksheet/ui/worksheet_window.h"

namespace zanbar::shell::ui {
namespace {

using entry::CommandItem;
using entry::ui::ToQt;

constexpr std::string_view kExitQuestion = "هل تريد الخروج من برنامج زنبار فى حل المعادلات؟";
constexpr std::string_view kExitTitle = "زنبار فى حل المعادلات";

bool IsTextBox(const QWidget& widget) {
  return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
         qobject_cast<const QPlainTextEdit*>(&widget);
}

}  // namespace

// The sheet as the sections draw on it: every operation touches, and so loads, the window.
class MainWindow::SheetAccess : public graph::SheetPort {
 public:
  explicit SheetAccess(WindowPlacer& windows) : windows_(windows) {}
  void Clear() override { Canvas().Clear(); }
  void SetPenWidth(int pixels) override { Canvas().SetPenWidth(pixels); }
  void SetLineStyle(graph::LineStyle style) override { Canvas().SetLineStyle(style); }
  void SetPenColour(graph::Rgb colour) override { Canvas().SetPenColour(colour); }
  void Line(double x1, double y1, double x2, double y2) override { Canvas().Line(x1, y1, x2, y2); }
  void Line(double x1, double y1, double x2, double y2, graph::Rgb colour) override {
    Canvas().Line(x1, y1, x2, y2, colour);
  }
  void Point(double sheetX, double sheetY) override { Canvas().Point(sheetX, sheetY); }
  void Circle(double sheetX, double sheetY, double radius) override {
    Canvas().Circle(sheetX, sheetY, radius);
  }
  void SetBackground(graph::Rgb colour) override { Canvas().SetBackground(colour); }

 private:
  graph::ui::SheetCanvas& Canvas() { return windows_.Sheet().Canvas(); }
  WindowPlacer& windows_;
};

class MainWindow::SolutionAccess : public output::SolutionPort {
 public:
  explicit SolutionAccess(WindowPlacer& windows) : windows_(windows) {}
  void Show() override { windows_.ShowSolution(); }
  void SetText(std::string_view text) override {
    windows_.Solution().SetText(text);
    windows_.FitSolution();
  }
  std::string Text() override { return windows_.Solution().Text(); }

 private:
  WindowPlacer& windows_;
};

MainWindow::MainWindow(entry::Messages* messages)
    : area_(new QMdiArea(this)),
      ownMessages_(messages ? nullptr : std::make_unique<entry::ui::QtMessages>(this)),
      messages_(messages ? messages : ownMessages_.get()),
      sheetAccess_(std::make_unique<SheetAccess>(placer_)),
      solutionAccess_(std::make_unique<SolutionAccess>(placer_)),
      ports_(std::make_unique<sections::Ports>(
          sections::Ports{*messages_, *sheetAccess_, *solutionAccess_, *this})),
      placer_(*area_, {.chooseSection =
                           [this](const sections::Section& section) { Choose(section, false); },
                       .openMakerPage = [this] { OpenMakerPage(); },
                       .makerPage = web_.maker,
                       .openHelpPage = [this] { OpenHelp(); },
                       .openPractice = [this] { OpenPractice(); }}) {
  setObjectName("MDIForm1");
  setWindowTitle(ToQt(entry::ApplicationTitle));
  setLayoutDirection(Qt::RightToLeft);
  setCentralWidget(area_);
  menus_ = std::make_unique<MenusAndToolbar>(*this, [this](const MenuRow& row) { Run(row); });
  if (web_.product.isEmpty()) {
    MenuAction("mnuzanbar")->setVisible(false);
    ToolbarAction("zanbar")->setVisible(false);
  }
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  // Ending the program runs no more handlers: drop the windows without unloading them.
  exiting_ = true;
  placer_.ForgetAll();
}

void MainWindow::Load() {
  commands_.Apply(MainWindowLoadWrites());
  menus_->Apply(commands_);
  entry::ui::ApplySkin(this);
  Chooser();
  for (const auto& problem : web_.problems) messages_->ShowMessage(problem);
}

void MainWindow::Run(const MenuRow& row) {
  switch (row.command) {
    case MenuCommand::OpenChooser:
      placer_.ShowChooser();
      break;
    case MenuCommand::Exit:
      AskExit();
      break;
    case MenuCommand::SaveGraph:
      output::ui::SaveGraph(
          this, [this] { return Sheet().Canvas().Image(); }, *messages_);
      break;
    case MenuCommand::SaveText:
      output::ui::SaveSolutionText(
          this, [this] { return Solution().Text(); }, *messages_);
      break;
    case MenuCommand::Report: {
      const std::string text = Solution().Text();
      output::ui::SendReport(
          text, Sheet().Canvas().Image(), [this] { Unload(WindowId::SolutionWindow); }, *messages_);
      break;
    }
    case MenuCommand::ClearSheet:
      Sheet().Canvas().Clear();
      break;
    case MenuCommand::GraphSettings:
      placer_.ShowGraphSettings();
      break;
    case MenuCommand::DisplaySettings:
      placer_.ShowDisplaySettings();
      break;
    case MenuCommand::CheckSolution:
      ShowCheckWindow();
      break;
    case MenuCommand::Practice:
      OpenPractice();
      break;
    case MenuCommand::ClassView:
      OpenClassView();
      break;
    case MenuCommand::Worksheet: {
      auto* window = new worksheet::ui::WorksheetWindow(*messages_, this);
      window->setAttribute(Qt::WA_DeleteOnClose);
      if (const sections::Section* open = OpenSection()) window->ChooseSection(*open);
      window->show();
      placer_.PlaceClearOfTheWork(*window, window->minimumSizeHint());
      break;
    }
    case MenuCommand::ChooseSection:
      Choose(*row.section, true);
      break;
    case MenuCommand::About:
      placer_.ShowAbout();
      break;
    case MenuCommand::HelpPage:
      OpenHelp();
      break;
    case MenuCommand::ProductPage:
      OpenInBrowser(web_.product, *messages_);
      break;
    case MenuCommand::None:
      break;
  }
}

void MainWindow::OpenPractice() {
  auto opened = progress::sql::OpenProgressStore();
  auto* window = new practice::ui::PracticeWindow(std::move(opened.store),
                                                  std::move(opened.notSaving), *messages_, this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
}

void MainWindow::OpenClassView() {
  std::unique_ptr<progress::sql::SqlProgressStore> store;
  std::string notOpened;
  try {
    store = progress::sql::OpenTeacherStore();
  } catch (const progress::StoreFailure& failure) {
    notOpened = failure.what();
  }
  auto* window = new practice::ui::ClassViewWindow(std::move(store), notOpened, this);
  if (const auto refusal = progress::sql::ClassManagementRefusal(); !refusal.empty())
    window->RefuseManagement(QString::fromStdString(refusal));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
}

void MainWindow::OpenHelp() {
  // The browser may fail to show the page well after this returns.
  const QPointer<MainWindow> window(this);
  OpenHelpPage(*messages_, [window](const QString& page) {
    if (window) window->ShowHelpInProgram(page);
  });
}

// The help page in a window of the program's own, for a desktop without a browser for it, or
// whose browser did not show it.
void MainWindow::ShowHelpInProgram(const QString& page) {
  if (!helpPage_) helpPage_ = new HelpPageWindow(this);
  helpPage_->ShowPage(page);
  helpPage_->show();
  // A page stays readable down to this size: it scrolls.
  placer_.PlaceClearOfTheWork(*helpPage_, {400, 200});
  helpPage_->raise();
  helpPage_->activateWindow();
}

void MainWindow::RunMenuItem(std::string_view name) {
  if (const auto* row = FindMenuRow(name)) Run(*row);
}

void MainWindow::RunToolbarKey(std::string_view key) {
  if (const auto* row = FindToolbarRow(key)) Run(*row);
}

void MainWindow::SetCommand(CommandItem item, bool enabled) {
  if (exiting_) return;
  commands_.Set(item, enabled);
  menus_->Apply(commands_);
}

void MainWindow::Choose(const sections::Section& section, bool fromMenu) {
  // The check window belongs to the section whose equation it checks.
  if (IsLoaded(WindowId::CheckWindow) && checkedSection_ != &section) Unload(WindowId::CheckWindow);
  if (fromMenu) {
    MenuSwitch(section, *this);
  } else {
    ChooserSwitch(section, *this);
  }
  // A section whose working is not checked offers no check, by menu or by shortcut.
  MenuAction("mnucheck")->setEnabled(section.checkProblem != nullptr);
  // The pupil types at once: the entry window is active with its first box focused.
  if (auto* entry = Entry(EntryWindowOf(section))) {
    area_->setActiveSubWindow(Frame(EntryWindowOf(section)));
    if (const auto& tabOrder = entry->Form().Design().tabOrder; !tabOrder.empty())
      entry->Control(tabOrder.front())->setFocus();
  }
}

const sections::Section* MainWindow::OpenSection() const {
  for (const auto& section : sections::AllSections())
    if (Entry(EntryWindowOf(section))) return &section;
  return nullptr;
}

void MainWindow::ShowCheckWindow() {
  const sections::Section* row = OpenSection();
  if (!row || !row->checkProblem) {
    messages_->ShowMessage("عفوا.. التحقق من الحل متاح فى اقسام المعادلات فقط");
    return;
  }
  auto* entry = Entry(EntryWindowOf(*row));
  auto problemNow = [row, entry] {
    std::vector<std::string> boxes;
    for (auto box : row->boxes) boxes.push_back(entry->Text(box));
    return sections::CheckProblemOf(*row, boxes);
  };
  const check::Problem problem = problemNow();
  auto& window = Touch<check::ui::CheckWindow>(WindowId::CheckWindow, [&] {
    auto* made = new check::ui::CheckWindow(problem);
    connect(made, &check::ui::CheckWindow::ShowSolutionRequested, this,
            [this] { ShowProgramSolution(); });
    // The check window follows the boxes as the pupil changes them.
    made->FollowBoxes(entry, problemNow);
    return made;
  });
  window.SetProblem(problem);
  checkedSection_ = row;
  area_->setActiveSubWindow(Frame(WindowId::CheckWindow));
  window.Input()->setFocus();
}

// The section's own worked solution, in the solution window beside the pupil's.
void MainWindow::ShowProgramSolution() {
  const sections::Section* row = OpenSection();
  if (!row || row->solveButton.empty()) return;
  auto* entry = Entry(EntryWindowOf(*row));
  sections::ClickButton(entry->Form(), *entry, row->solveButton, *ports_);
  placer_.PlaceSolutionBesideCheck();
}

void MainWindow::UnloadPictureWindows() { placer_.UnloadPictureWindows(); }

// One window of each kind: a second press replaces its picture.
void MainWindow::ShowPicture(entry::PictureWindow kind, std::string_view pictureFile) {
  placer_.ShowPictureWindow(kind).ShowFile(pictureFile, *messages_);
}

void MainWindow::OpenMakerPage() { OpenInBrowser(web_.maker, *messages_); }

void MainWindow::UnloadChooser() { Unload(WindowId::ChooserWindow); }
void MainWindow::ShowStrip() { Strip(); }

void MainWindow::ShowEntry(const sections::Section& section) {
  placer_.ShowEntry(section, *ports_);
}
void MainWindow::ShowSheet() { Sheet(); }
void MainWindow::PlaceSheet(int top, int left) { placer_.PlaceSheet(top, left); }

void MainWindow::DisableEntryControl(const sections::Section& section, std::string_view control) {
  if (auto* entry = Entry(EntryWindowOf(section))) entry->SetEnabled(control, false);
}

void MainWindow::ClearSheet() { Sheet().Canvas().Clear(); }

void MainWindow::ClearEntryBoxes(const sections::Section& section) {
  if (auto* entry = Entry(EntryWindowOf(section))) entry::ClearTextBoxes(*entry);
}

void MainWindow::SetStripCaption(std::string_view caption) { Strip().SetGeneralForm(caption); }

void MainWindow::SetSheetCaption(std::string_view caption) { placer_.SetSheetCaption(caption); }

void MainWindow::AskExit() {
  if (!messages_->AskYesNo(kExitQuestion, kExitTitle)) return;
  exiting_ = true;
  close();
  QCoreApplication::quit();
}

// The menus' shortcuts act in every child window, even over a text box's own keys such as
// Ctrl+Y, as long as the menu item is enabled; but in a text box copy, paste and cut stay the
// box's own, or Ctrl+V would switch the section and lose what the pupil typed.
namespace {

// Escape, or Ctrl+F4 as in every multiple-window program, closes the active child window when
// it is one a pupil opens to look at and leaves: not an entry window, the sheet or its strip.
bool IsCloseKey(const QKeyEvent& key) {
  const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Escape && modifiers == Qt::NoModifier) ||
         (key.key() == Qt::Key_F4 && modifiers == Qt::ControlModifier);
}

bool IsHelpKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_F1 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsEnterKey(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

std::optional<WindowId> MainWindow::ActiveClosableWindow() const {
  QMdiSubWindow* active = area_->activeSubWindow();
  if (!active) return std::nullopt;
  for (WindowId window : {WindowId::ChooserWindow, WindowId::SolutionWindow,
                          WindowId::GraphSettingsWindow, WindowId::QuickHelpWindow,
                          WindowId::ExercisesWindow, WindowId::AboutWindow, WindowId::CheckWindow})
    if (IsLoaded(window) && Frame(window) == active) return window;
  return std::nullopt;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool shortcut = event->type() == QEvent::ShortcutOverride;
  if (!shortcut && event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Enter presses the focused button, as Space does, in every child window.
  auto* button = qobject_cast<QPushButton*>(widget);
  if (button && !shortcut && IsEnterKey(*key)) {
    button->click();
    return true;
  }
  // F1 in the chooser, before the help menu is open to a pupil who has chosen nothing yet.
  if (IsHelpKey(*key) && IsLoaded(WindowId::ChooserWindow) &&
      area_->activeSubWindow() == Frame(WindowId::ChooserWindow)) {
    if (shortcut) {
      key->accept();
    } else {
      OpenHelp();
    }
    return true;
  }
  if (IsCloseKey(*key)) {
    const std::optional<WindowId> closable = ActiveClosableWindow();
    if (!closable) return false;
    if (shortcut) {
      key->accept();  // no shortcut takes it: the key press comes here next
    } else {
      Unload(*closable);
    }
    return true;
  }
  if (!shortcut) return false;
  if (IsTextBox(*widget) &&
      (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
       key->matches(QKeySequence::Cut))) {
    key->accept();
    return true;
  }
  return menus_->IsEnabledShortcut(QKeySequence(key->keyCombination()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (exiting_ || messages_->AskYesNo(kExitQuestion, kExitTitle)) {
    exiting_ = true;
    event->accept();
    QCoreApplication::quit();
  } else {
    event->ignore();
  }
}

}  // namespace zanbar::shell::ui
