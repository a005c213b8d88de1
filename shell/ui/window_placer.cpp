// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/window_placer.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>
#include <iterator>
#include <vector>

#include "entry/ui/qt_text.h"
#include "graph/core/readout.h"
#include "graph/ui/graph_settings_window.h"
#include "graph/ui/sheet_window.h"
#include "graph/ui/strip_window.h"
#include "output/ui/solution_window.h"
#include "sections/common/ui/entry_window.h"
#include "shell/core/clear_place.h"
#include "shell/ui/about_window.h"
#include "shell/ui/chooser_window.h"
#include "shell/ui/picture_window.h"

namespace zanbar::shell::ui {

using entry::ui::Px;
using entry::ui::ToQt;

WindowPlacer::WindowPlacer(QMdiArea& area, Requests requests)
    : area_(area),
      requests_(std::move(requests)),
      windows_(area, [this](WindowId window, QWidget& content) { Unloaded(window, content); }) {}

void WindowPlacer::Unloaded(WindowId window, QWidget& content) {
  if (SectionOfWindow(window)) static_cast<sections::ui::EntryWindow&>(content).Unload();
}

namespace {

// The windows that come and go beside the pupil's work: the sheet, the strip and the entry
// windows stay where they are, and these are placed around them.
constexpr WindowId kBesideTheWork[] = {WindowId::SolutionWindow, WindowId::CheckWindow,
                                       WindowId::QuickHelpWindow, WindowId::ExercisesWindow};

bool StandsBesideTheWork(WindowId window) {
  return std::find(std::begin(kBesideTheWork), std::end(kBesideTheWork), window) !=
         std::end(kBesideTheWork);
}

Spot SpotOf(const QRect& place) { return {place.x(), place.y(), place.width(), place.height()}; }

// Room between a moved window and its neighbours.
constexpr int kGap = 6;

}  // namespace

void WindowPlacer::KeepClearOfWork(WindowId window) {
  QMdiSubWindow* frame = Frame(window);
  if (frame && StandsBesideTheWork(window)) MoveClear(*frame, SpotOf(frame->geometry()));
}

void WindowPlacer::MoveClear(QMdiSubWindow& frame, const Spot& wanted) {
  std::vector<Spot> taken;
  for (QMdiSubWindow* other : area_.subWindowList())
    if (other != &frame && other->isVisible()) taken.push_back(SpotOf(other->geometry()));
  const Spot place = ClearPlace(wanted, SpotOf(area_.viewport()->rect()), taken, kGap);
  frame.move(place.left, place.top);
}

int WindowPlacer::ScreenWidthTwips() const {
  const int screenWidth = area_.screen() ? area_.screen()->geometry().width() : area_.width();
  return screenWidth * entry::ui::TwipsPerPixel;
}

graph::ui::SheetWindow& WindowPlacer::Sheet() {
  return Touch<graph::ui::SheetWindow>(WindowId::SheetWindow, [this] {
    auto* sheet = new graph::ui::SheetWindow;
    QObject::connect(sheet, &graph::ui::SheetWindow::PointerMoved, &area_,
                     [this](double sheetX, double sheetY) {
                       Strip().SetReadout(graph::ReadoutText(sheetX, sheetY));
                     });
    return sheet;
  });
}

graph::ui::StripWindow& WindowPlacer::Strip() {
  return Touch<graph::ui::StripWindow>(WindowId::StripWindow,
                                       [] { return new graph::ui::StripWindow; });
}

output::ui::SolutionWindow& WindowPlacer::Solution() {
  return Touch<output::ui::SolutionWindow>(WindowId::SolutionWindow,
                                           [] { return new output::ui::SolutionWindow; });
}

ChooserWindow& WindowPlacer::Chooser() {
  if (auto* frame = Frame(WindowId::ChooserWindow))
    return *static_cast<ChooserWindow*>(frame->widget());
  auto* chooser = new ChooserWindow;
  QObject::connect(chooser, &ChooserWindow::Chosen, &area_,
                   [this](const sections::Section* section) { requests_.chooseSection(*section); });
  QObject::connect(chooser, &ChooserWindow::HelpRequested, &area_,
                   [this] { requests_.openHelpPage(); });
  QObject::connect(chooser, &ChooserWindow::PracticeRequested, &area_,
                   [this] { requests_.openPractice(); });
  windows_.Open(WindowId::ChooserWindow, chooser, ChooserWindow::Design(ScreenWidthTwips()));
  return *chooser;
}

sections::ui::EntryWindow* WindowPlacer::Entry(WindowId window) const {
  return windows_.Content<sections::ui::EntryWindow>(window);
}

void WindowPlacer::ShowChooser() {
  Chooser();
  area_.setActiveSubWindow(Frame(WindowId::ChooserWindow));
}

void WindowPlacer::ShowSolution() {
  Solution();
  auto* frame = Frame(WindowId::SolutionWindow);
  frame->raise();
  area_.setActiveSubWindow(frame);
}

void WindowPlacer::ShowGraphSettings() {
  Touch<graph::ui::GraphSettingsWindow>(WindowId::GraphSettingsWindow, [this] {
    auto* window = new graph::ui::GraphSettingsWindow(
        [this]() -> graph::SheetPort& { return Sheet().Canvas(); });
    QObject::connect(window, &graph::ui::GraphSettingsWindow::CloseRequested, &area_,
                     [this] { Unload(WindowId::GraphSettingsWindow); });
    return window;
  });
}

void WindowPlacer::ShowAbout() {
  if (auto* frame = Frame(WindowId::AboutWindow)) return area_.setActiveSubWindow(frame);
  auto* about = new AboutWindow(requests_.makerPage);
  QObject::connect(about, &AboutWindow::MakerPageRequested, &area_,
                   [this] { requests_.openMakerPage(); });
  windows_.Open(WindowId::AboutWindow, about, AboutWindow::Design(ScreenWidthTwips()));
}

void WindowPlacer::ShowEntry(const sections::Section& section, sections::Ports& ports) {
  if (auto* frame = Frame(EntryWindowOf(section))) {
    frame->raise();
    return;
  }
  auto* window = new sections::ui::EntryWindow(section.makeForm(), ports);
  windows_.Open(EntryWindowOf(section), window, window->Design());
  window->Load();
}

PictureWindow& WindowPlacer::ShowPictureWindow(entry::PictureWindow kind) {
  const WindowId id = kind == entry::PictureWindow::QuickHelp ? WindowId::QuickHelpWindow
                                                              : WindowId::ExercisesWindow;
  auto& window = Touch<PictureWindow>(id, [this, kind] {
    std::function<void()> openMakerPage;
    if (!requests_.makerPage.isEmpty()) openMakerPage = [this] { requests_.openMakerPage(); };
    return new PictureWindow(kind, openMakerPage);
  });
  Frame(id)->raise();
  return window;
}

void WindowPlacer::UnloadPictureWindows() {
  Unload(WindowId::QuickHelpWindow);
  Unload(WindowId::ExercisesWindow);
}

void WindowPlacer::PlaceSheet(int top, int left) {
  Sheet();
  Frame(WindowId::SheetWindow)->move(Px(left), Px(top));
}

void WindowPlacer::SetSheetCaption(std::string_view caption) {
  Sheet();
  Frame(WindowId::SheetWindow)->setWindowTitle(ToQt(caption));
}

void WindowPlacer::PlaceSolutionBesideCheck() {
  auto* solution = Frame(WindowId::SolutionWindow);
  auto* check = Frame(WindowId::CheckWindow);
  if (!solution || !check) return;
  // Beside the check window, to its left, or the nearest spot clear of the work and the other
  // windows; where there is none it overlaps the check window's left part, and the
  // solution's centred lines leave its right edge free, so the working stays whole on top.
  const Spot beside{std::max(0, check->x() - solution->width()), check->y(), solution->width(),
                    solution->height()};
  MoveClear(*solution, beside);
  area_.setActiveSubWindow(check);
}

}  // namespace zanbar::shell::ui
