#include "shell/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>

#include "check/ui/check_window.h"
#include "entry/ui/qt_messages.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/skin.h"
#include "graph/core/readout.h"
#include "graph/ui/graph_settings_window.h"
#include "graph/ui/sheet_window.h"
#include "graph/ui/strip_window.h"
#include "output/ui/graph_export.h"
#include "output/ui/report.h"
#include "output/ui/solution_text_export.h"
#include "output/ui/solution_window.h"
#include "sections/common/ui/entry_window.h"
#include "shell/core/web_pages.h"
#include "shell/ui/about_window.h"
#include "shell/ui/browser.h"
#include "shell/ui/chooser_window.h"
#include "shell/ui/picture_window.h"
#include "shell/ui/toolbar_icons.h"

namespace zanbar::shell::ui {
namespace {

using entry::CommandItem;
using entry::ui::Px;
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
  explicit SheetAccess(MainWindow& owner) : owner_(owner) {}
  void Clear() override { Canvas().Clear(); }
  void SetPenWidth(int pixels) override { Canvas().SetPenWidth(pixels); }
  void SetLineStyle(graph::LineStyle style) override { Canvas().SetLineStyle(style); }
  void SetPenColour(graph::Rgb colour) override { Canvas().SetPenColour(colour); }
  void Line(double x1, double y1, double x2, double y2) override { Canvas().Line(x1, y1, x2, y2); }
  void Line(double x1, double y1, double x2, double y2, graph::Rgb colour) override {
    Canvas().Line(x1, y1, x2, y2, colour);
  }
  void Point(double sx, double sy) override { Canvas().Point(sx, sy); }
  void Circle(double sx, double sy, double radius) override { Canvas().Circle(sx, sy, radius); }
  void SetBackground(graph::Rgb colour) override { Canvas().SetBackground(colour); }

 private:
  graph::ui::SheetCanvas& Canvas() { return owner_.Sheet().Canvas(); }
  MainWindow& owner_;
};

class MainWindow::SolutionAccess : public output::SolutionPort {
 public:
  explicit SolutionAccess(MainWindow& owner) : owner_(owner) {}
  void Show() override {
    owner_.Solution();
    auto* frame = owner_.Frame(WindowId::SolutionWindow);
    frame->raise();
    owner_.area_->setActiveSubWindow(frame);
  }
  void SetText(std::string_view text) override { owner_.Solution().SetText(text); }
  std::string Text() override { return owner_.Solution().Text(); }

 private:
  MainWindow& owner_;
};

MainWindow::MainWindow(entry::Messages* messages)
    : area_(new QMdiArea(this)),
      ownMessages_(messages ? nullptr : std::make_unique<entry::ui::QtMessages>(this)),
      messages_(messages ? messages : ownMessages_.get()),
      sheetAccess_(std::make_unique<SheetAccess>(*this)),
      solutionAccess_(std::make_unique<SolutionAccess>(*this)),
      ports_(std::make_unique<sections::Ports>(
          sections::Ports{*messages_, *sheetAccess_, *solutionAccess_, *this})),
      windows_(*area_,
               [this](WindowId window, QWidget& content) { WindowUnloaded(window, content); }) {
  setObjectName("MDIForm1");
  setWindowTitle(ToQt(entry::ApplicationTitle));
  setLayoutDirection(Qt::RightToLeft);
  setCentralWidget(area_);
  BuildMenus();
  BuildToolbar();
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  // Ending the program runs no more handlers: drop the windows without unloading them.
  exiting_ = true;
  windows_.ForgetAll();
}

void MainWindow::Load() {
  commands_.Apply(MainWindowLoadWrites());
  ApplyCommandState();
  entry::ui::ApplySkin(this);
  Chooser();
}

void MainWindow::BuildMenus() {
  std::map<std::string_view, QMenu*> menus;
  for (const auto& row : MenuRows()) {
    QMenu* parent = row.menu.empty() ? nullptr : menus.at(row.menu);
    QAction* action = nullptr;
    if (row.isMenu) {
      QMenu* menu =
          parent ? parent->addMenu(ToQt(row.caption)) : menuBar()->addMenu(ToQt(row.caption));
      menu->setObjectName(ToQt(row.name));
      menus[row.name] = menu;
      action = menu->menuAction();
    } else {
      action = parent->addAction(ToQt(row.caption));
      if (!row.shortcut.empty()) action->setShortcut(QKeySequence(ToQt(row.shortcut)));
      connect(action, &QAction::triggered, this, [this, &row] { Run(row); });
    }
    action->setObjectName(ToQt(row.name));
    menuActions_.emplace(std::string(row.name), action);
  }
}

void MainWindow::BuildToolbar() {
  auto* toolbar = new QToolBar(this);
  toolbar->setObjectName("Toolbar1");
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setOrientation(Qt::Vertical);
  toolbar->setFixedWidth(Px(555));
  toolbar->setIconSize(QSize(24, 24));
  toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
  addToolBar(Qt::RightToolBarArea, toolbar);
  for (const auto& row : MenuRows()) {
    if (row.toolbarKey.empty()) continue;
    QAction* action = toolbar->addAction(ToolbarIcon(row.toolbarKey), ToQt(row.toolTip));
    action->setToolTip(ToQt(row.toolTip));
    action->setObjectName(ToQt(row.toolbarKey));
    connect(action, &QAction::triggered, this, [this, &row] { Run(row); });
    toolbarActions_.emplace(std::string(row.toolbarKey), action);
  }
}

void MainWindow::Run(const MenuRow& row) {
  switch (row.command) {
    case MenuCommand::OpenChooser:
      Chooser();
      area_->setActiveSubWindow(Frame(WindowId::ChooserWindow));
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
      ShowGraphSettings();
      break;
    case MenuCommand::CheckSolution:
      ShowCheckWindow();
      break;
    case MenuCommand::ChooseSection:
      Choose(*row.section, true);
      break;
    case MenuCommand::About:
      ShowAbout();
      break;
    case MenuCommand::HelpPage:
      OpenHelpPage(*messages_);
      break;
    case MenuCommand::ProductPage:
      OpenInBrowser(QUrl(ToQt(kProductPage)), *messages_);
      break;
    case MenuCommand::None:
      break;
  }
}

void MainWindow::ShowGraphSettings() {
  Touch<graph::ui::GraphSettingsWindow>(WindowId::GraphSettingsWindow, [this] {
    auto* window = new graph::ui::GraphSettingsWindow(
        [this]() -> graph::SheetPort& { return Sheet().Canvas(); });
    connect(window, &graph::ui::GraphSettingsWindow::CloseRequested, this,
            [this] { Unload(WindowId::GraphSettingsWindow); });
    return window;
  });
}

QAction* MainWindow::MenuAction(std::string_view name) const {
  auto it = menuActions_.find(name);
  return it == menuActions_.end() ? nullptr : it->second;
}

QAction* MainWindow::ToolbarAction(std::string_view key) const {
  auto it = toolbarActions_.find(key);
  return it == toolbarActions_.end() ? nullptr : it->second;
}

void MainWindow::RunMenuItem(std::string_view name) {
  if (const auto* row = FindMenuRow(name)) Run(*row);
}

void MainWindow::RunToolbarKey(std::string_view key) {
  if (const auto* row = FindToolbarRow(key)) Run(*row);
}

QAction* MainWindow::CommandAction(CommandItem item) const {
  for (const auto& row : MenuRows()) {
    if (row.flag == item) return MenuAction(row.name);
    if (row.toolbarFlag == item) return ToolbarAction(row.toolbarKey);
  }
  return nullptr;
}

void MainWindow::ApplyCommandState() {
  for (size_t i = 0; i < entry::CommandItemCount; ++i) {
    const auto item = static_cast<CommandItem>(i);
    CommandAction(item)->setEnabled(commands_.Enabled(item));
  }
}

void MainWindow::SetCommand(CommandItem item, bool enabled) {
  if (exiting_) return;
  commands_.Set(item, enabled);
  ApplyCommandState();
}

void MainWindow::WindowUnloaded(WindowId window, QWidget& content) {
  if (SectionOfWindow(window)) static_cast<sections::ui::EntryWindow&>(content).Unload();
}

template <typename Window>
Window& MainWindow::Touch(WindowId window, const std::function<Window*()>& make) {
  if (auto* loaded = windows_.Content<Window>(window)) return *loaded;
  Window* content = make();
  windows_.Open(window, content, content->Design());
  return *content;
}

graph::ui::SheetWindow& MainWindow::Sheet() {
  return Touch<graph::ui::SheetWindow>(WindowId::SheetWindow, [this] {
    auto* sheet = new graph::ui::SheetWindow;
    connect(sheet, &graph::ui::SheetWindow::PointerMoved, this,
            [this](double sx, double sy) { Strip().SetReadout(graph::ReadoutText(sx, sy)); });
    return sheet;
  });
}

graph::ui::StripWindow& MainWindow::Strip() {
  return Touch<graph::ui::StripWindow>(WindowId::StripWindow,
                                       [] { return new graph::ui::StripWindow; });
}

output::ui::SolutionWindow& MainWindow::Solution() {
  return Touch<output::ui::SolutionWindow>(WindowId::SolutionWindow,
                                           [] { return new output::ui::SolutionWindow; });
}

ChooserWindow& MainWindow::Chooser() {
  if (auto* frame = Frame(WindowId::ChooserWindow))
    return *static_cast<ChooserWindow*>(frame->widget());
  auto* chooser = new ChooserWindow;
  connect(chooser, &ChooserWindow::Chosen, this,
          [this](const sections::Section* section) { Choose(*section, false); });
  const int screenWidth = screen() ? screen()->geometry().width() : area_->width();
  windows_.Open(WindowId::ChooserWindow, chooser,
                ChooserWindow::Design(screenWidth * entry::ui::TwipsPerPixel));
  return *chooser;
}

sections::ui::EntryWindow* MainWindow::Entry(WindowId window) const {
  return windows_.Content<sections::ui::EntryWindow>(window);
}

void MainWindow::Choose(const sections::Section& section, bool fromMenu) {
  // The check window belongs to the section whose equation it checks.
  if (auto* frame = Frame(WindowId::CheckWindow)) {
    const auto kind = check::SectionOfCommand(section.command);
    if (!kind || static_cast<check::ui::CheckWindow*>(frame->widget())->Section() != *kind)
      Unload(WindowId::CheckWindow);
  }
  if (fromMenu) {
    MenuSwitch(section, *this);
  } else {
    ChooserSwitch(section, *this);
  }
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
  const auto kind = row ? check::SectionOfCommand(row->command) : std::nullopt;
  if (!kind) {
    messages_->ShowMessage("عفوا.. التحقق من الحل متاح فى اقسام المعادلات فقط");
    return;
  }
  std::vector<std::string> boxes;
  for (auto box : row->boxes) boxes.push_back(Entry(EntryWindowOf(*row))->Text(box));
  auto& window = Touch<check::ui::CheckWindow>(WindowId::CheckWindow, [&] {
    auto* made = new check::ui::CheckWindow(*kind, boxes);
    connect(made, &check::ui::CheckWindow::ShowSolutionRequested, this,
            [this] { ShowProgramSolution(); });
    return made;
  });
  window.SetEquation(*kind, std::move(boxes));
  area_->setActiveSubWindow(Frame(WindowId::CheckWindow));
  window.Input()->setFocus();
}

// The section's own worked solution, in the solution window beside the pupil's.
void MainWindow::ShowProgramSolution() {
  const sections::Section* row = OpenSection();
  if (!row || row->solveButton.empty()) return;
  auto* entry = Entry(EntryWindowOf(*row));
  sections::ClickButton(entry->Form(), *entry, row->solveButton, *ports_);
  auto* solution = Frame(WindowId::SolutionWindow);
  auto* check = Frame(WindowId::CheckWindow);
  if (!solution || !check) return;
  // The solution's centred lines leave its right edge free: the working stays whole on top.
  solution->move(std::max(0, check->x() - solution->width()), check->y());
  area_->setActiveSubWindow(check);
}

void MainWindow::UnloadPictureWindows() {
  Unload(WindowId::QuickHelpWindow);
  Unload(WindowId::ExercisesWindow);
}

// One window of each kind: a second press replaces its picture.
void MainWindow::ShowPicture(entry::PictureWindow kind, std::string_view pictureFile) {
  const WindowId id = kind == entry::PictureWindow::QuickHelp ? WindowId::QuickHelpWindow
                                                              : WindowId::ExercisesWindow;
  auto& window = Touch<PictureWindow>(
      id, [this, kind] { return new PictureWindow(kind, [this] { OpenMakerPage(); }); });
  Frame(id)->raise();
  window.ShowFile(pictureFile, *messages_);
}

void MainWindow::ShowAbout() {
  if (auto* frame = Frame(WindowId::AboutWindow)) return area_->setActiveSubWindow(frame);
  auto* about = new AboutWindow;
  connect(about, &AboutWindow::MakerPageRequested, this, [this] { OpenMakerPage(); });
  const int screenWidth = screen() ? screen()->geometry().width() : area_->width();
  windows_.Open(WindowId::AboutWindow, about,
                AboutWindow::Design(screenWidth * entry::ui::TwipsPerPixel));
}

void MainWindow::OpenMakerPage() { OpenInBrowser(QUrl(ToQt(kMakerPage)), *messages_); }

void MainWindow::UnloadChooser() { Unload(WindowId::ChooserWindow); }
void MainWindow::ShowStrip() { Strip(); }

void MainWindow::ShowEntry(const sections::Section& section) {
  if (auto* frame = Frame(EntryWindowOf(section))) {
    frame->raise();
    return;
  }
  auto* window = new sections::ui::EntryWindow(section.makeForm(), *ports_);
  windows_.Open(EntryWindowOf(section), window, window->Design());
  window->Load();
}

void MainWindow::ShowSheet() { Sheet(); }

void MainWindow::PlaceSheet(int top, int left) {
  Sheet();
  Frame(WindowId::SheetWindow)->move(Px(left), Px(top));
}

void MainWindow::DisableEntryControl(const sections::Section& section, std::string_view control) {
  if (auto* entry = Entry(EntryWindowOf(section))) entry->SetEnabled(control, false);
}

void MainWindow::ClearSheet() { Sheet().Canvas().Clear(); }

void MainWindow::ClearEntryBoxes(const sections::Section& section) {
  if (auto* entry = Entry(EntryWindowOf(section))) entry::ClearTextBoxes(*entry);
}

void MainWindow::SetStripCaption(std::string_view caption) { Strip().SetGeneralForm(caption); }

void MainWindow::SetSheetCaption(std::string_view caption) {
  Sheet();
  Frame(WindowId::SheetWindow)->setWindowTitle(ToQt(caption));
}

void MainWindow::AskExit() {
  if (!messages_->AskYesNo(kExitQuestion, kExitTitle)) return;
  exiting_ = true;
  close();
  QCoreApplication::quit();
}

// The menus' shortcuts act in every child window, even over a text box's own keys such as
// Ctrl+Y, as long as the menu item is enabled; but in a text box copy, paste and cut stay the
// box's own, or Ctrl+V would switch the section and lose what the pupil typed.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (IsTextBox(*widget) &&
      (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
       key->matches(QKeySequence::Cut))) {
    key->accept();
    return true;
  }
  const QKeySequence pressed(key->keyCombination());
  for (const auto& [name, action] : menuActions_)
    if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed)
      return true;
  return false;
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
