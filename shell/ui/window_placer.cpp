// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/window_placer.h"

#include <QHeaderView>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>
#include <QToolBar>
#include <algorithm>
#include <iterator>
#include <vector>

#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "graph/core/readout.h"
#include "graph/ui/graph_settings_window.h"
#include "graph/ui/sheet_window.h"
#include "graph/ui/strip_window.h"
#include "output/ui/solution_window.h"
#include "sections/common/ui/entry_window.h"
#include "shell/core/clear_place.h"
#include "shell/ui/about_window.h"
#include "shell/ui/chooser_window.h"
#include "shell/ui/display_settings_window.h"
#include "shell/ui/picture_window.h"

namespace zanbar::shell::ui {

using entry::ui::Px;
using entry::ui::ToQt;

// Loads the main window's child windows on demand, places them and wires their signals to the
// requests. Most accessors go through Touch, which returns the loaded window or builds one, opens
// it in windows_ and then moves it clear of the others if it is of the kind that stands beside the
// work. The chooser, about and entry windows are opened directly. Signal handlers and the unload
// callback hold a pointer to this object, so it must stay at its address while its windows can
// still call back.
WindowPlacer::WindowPlacer(QMdiArea& area, Requests requests)
    : area_(area),
      requests_(std::move(requests)),
      windows_(area, [this](WindowId window, QWidget& content) { Unloaded(window, content); }) {}

// The cast relies on ShowEntry being what opens windows under section ids, always with an
// EntryWindow as content. Other windows have no unload handler and are passed over.
void WindowPlacer::Unloaded(WindowId window, QWidget& content) {
  if (SectionOfWindow(window)) static_cast<sections::ui::EntryWindow&>(content).Unload();
}

namespace {

// The windows that come and go beside the pupil's work: the sheet, the strip and the entry
// windows stay where they are, and these are placed around them.
constexpr WindowId kBesideTheWork[] = {WindowId::SolutionWindow,       WindowId::CheckWindow,
                                       WindowId::QuickHelpWindow,      WindowId::ExercisesWindow,
                                       WindowId::GraphSettingsWindow,  WindowId::AboutWindow,
                                       WindowId::DisplaySettingsWindow};

bool StandsBesideTheWork(WindowId window) {
  return std::find(std::begin(kBesideTheWork), std::end(kBesideTheWork), window) !=
         std::end(kBesideTheWork);
}

Spot SpotOf(const QRect& place) { return {place.x(), place.y(), place.width(), place.height()}; }

// Room between a moved window and its neighbours.
constexpr int kGap = 6;

// The rows of working the check window shows without scrolling, where the screen has room.
constexpr int kWorkingRows = 10;

// How much taller the check window's list of lines must be to show that many rows.
int CheckRowsShortBy(QWidget& content) {
  auto* lines = content.findChild<QTableView*>("Lines");
  if (!lines) return 0;
  if (content.layout()) content.layout()->activate();
  const int whole = lines->horizontalHeader()->sizeHint().height() +
                    kWorkingRows * lines->verticalHeader()->defaultSectionSize() +
                    2 * lines->frameWidth();
  return std::max(0, whole - lines->height());
}

}  // namespace

void WindowPlacer::KeepClearOfWork(WindowId window) {
  QMdiSubWindow* frame = Frame(window);
  if (!frame || !StandsBesideTheWork(window)) return;
  if (window == WindowId::SolutionWindow) return FitSolution(SpotOf(frame->geometry()));
  Spot wanted = SpotOf(frame->geometry());
  QSize smallest = frame->size();
  if (window == WindowId::CheckWindow) {
    wanted.height += CheckRowsShortBy(*frame->widget());
    // Its lines wrap: three quarters of its width still read.
    smallest.setWidth(frame->width() * 3 / 4);
  }
  if (window == WindowId::GraphSettingsWindow) {
    smallest.setHeight(frame->height() - frame->widget()->height() +
                       graph::ui::GraphSettingsWindow::SmallestHeight());
    frame->widget()->setMinimumHeight(graph::ui::GraphSettingsWindow::SmallestHeight());
  }
  FitClear(*frame, wanted, smallest);
}

namespace {

// The frame at the spot and size; content of a fixed size takes the room left inside.
void MoveFrame(QMdiSubWindow& frame, const Spot& place) {
  const QSize size(place.width, place.height);
  if (size != frame.size()) {
    QWidget* content = frame.widget();
    if (content->minimumSize() == content->maximumSize())
      content->setFixedSize(content->size() + size - frame.size());
    frame.setFixedSize(size);
  }
  frame.move(place.left, place.top);
}

bool StandsClear(const Spot& place, const Spot& area, const std::vector<Spot>& taken) {
  return place.Inside(area) && std::none_of(taken.begin(), taken.end(), [&](const Spot& other) {
           return place.Overlaps(other);
         });
}

}  // namespace

void WindowPlacer::FitClear(QMdiSubWindow& frame, const Spot& wanted, QSize smallest) {
  for (WindowId window : kBesideTheWork)
    if (Frame(window) == &frame) wanted_[window] = {wanted, smallest};
  std::vector<Spot> taken = OwnWindowsOver(&frame);
  for (QMdiSubWindow* other : area_.subWindowList())
    if (other != &frame && other->isVisible()) taken.push_back(SpotOf(other->geometry()));
  const Spot area = SpotOf(area_.viewport()->rect());
  const Spot place = FittedPlace(wanted, smallest.width(), smallest.height(), area, taken, kGap);
  if (!(place == wanted && StandsClear(place, area, taken))) {
    // A window already beside the work gives up room where that leaves more.
    for (const auto& [window, itsWanted] : wanted_) {
      const QSize& itsSmallest = itsWanted.smallest;
      QMdiSubWindow* present = Frame(window);
      if (!present || present == &frame || !present->isVisible()) continue;
      const Spot presentSpot = SpotOf(present->geometry());
      std::vector<Spot> work;
      std::copy_if(taken.begin(), taken.end(), std::back_inserter(work),
                   [&](const Spot& other) { return !(other == presentSpot); });
      const SharedPlaces shared =
          SharedPlace({wanted, smallest.width(), smallest.height()},
                      {presentSpot, itsSmallest.width(), itsSmallest.height()}, area, work, kGap);
      work.push_back(shared.present);
      if (!StandsClear(shared.incoming, area, work)) continue;
      MoveFrame(*present, shared.present);
      return MoveFrame(frame, shared.incoming);
    }
    if (!StandsClear(place, area, taken)) {
      if (const auto arranged = ArrangeWithTheOthers(wanted, smallest, &frame))
        return MoveFrame(frame, *arranged);
      // Where it must cover something, it covers other windows beside the work, not the work.
      std::vector<Spot> work = OwnWindowsOver(&frame);
      for (QMdiSubWindow* other : area_.subWindowList())
        if (other != &frame && other->isVisible() && !IsBesideTheWork(other))
          work.push_back(SpotOf(other->geometry()));
      const Spot overOthers =
          FittedPlace(wanted, smallest.width(), smallest.height(), area, work, kGap);
      if (StandsClear(overOthers, area, work)) return MoveFrame(frame, overOthers);
    }
  }
  MoveFrame(frame, place);
}

std::optional<Spot> WindowPlacer::ArrangeWithTheOthers(const Spot& wanted, QSize smallest,
                                                       const QWidget* incoming) {
  std::vector<Shrinkable> windows;
  std::vector<QMdiSubWindow*> frames;
  for (const auto& [window, itsWanted] : wanted_) {
    QMdiSubWindow* present = Frame(window);
    if (!present || present == incoming || !present->isVisible()) continue;
    windows.push_back({itsWanted.spot, itsWanted.smallest.width(), itsWanted.smallest.height()});
    frames.push_back(present);
  }
  if (windows.empty()) return std::nullopt;
  windows.push_back({wanted, smallest.width(), smallest.height()});
  std::vector<Spot> work = OwnWindowsOver(incoming);
  for (QMdiSubWindow* other : area_.subWindowList())
    if (other != incoming && other->isVisible() &&
        std::find(frames.begin(), frames.end(), other) == frames.end())
      work.push_back(SpotOf(other->geometry()));
  const auto arranged = ArrangeClear(windows, SpotOf(area_.viewport()->rect()), work, kGap);
  if (!arranged) return std::nullopt;
  for (size_t i = 0; i < frames.size(); ++i) MoveFrame(*frames[i], (*arranged)[i]);
  return arranged->back();
}

bool WindowPlacer::IsBesideTheWork(const QMdiSubWindow* frame) const {
  return std::any_of(std::begin(kBesideTheWork), std::end(kBesideTheWork),
                     [&](WindowId window) { return Frame(window) == frame; });
}

std::vector<Spot> WindowPlacer::OwnWindowsOver(const QWidget* except) const {
  std::vector<Spot> spots;
  const QPoint origin = area_.viewport()->mapToGlobal(QPoint(0, 0));
  for (QWidget* own : area_.window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (own != except && own->windowType() == Qt::Window && own->isVisible())
      spots.push_back(SpotOf(own->frameGeometry().translated(-origin)));
  return spots;
}

void WindowPlacer::PlaceClearOfTheWork(QWidget& window, QSize smallest) {
  const QScreen* screen = area_.screen();
  if (!screen) return;
  // What it must stand clear of; the work (what is not a window beside it) on its own too.
  std::vector<Spot> taken, work;
  for (QMdiSubWindow* frame : area_.subWindowList())
    if (frame->isVisible()) {
      taken.push_back(SpotOf({area_.viewport()->mapToGlobal(frame->pos()), frame->size()}));
      if (!IsBesideTheWork(frame)) work.push_back(taken.back());
    }
  const QPoint origin = area_.viewport()->mapToGlobal(QPoint(0, 0));
  for (const Spot& own : OwnWindowsOver(&window))
    taken.push_back({own.left + origin.x(), own.top + origin.y(), own.width, own.height});
  // And the main window's menus and toolbar, which the pupil reaches for.
  for (QWidget* bar : area_.window()->findChildren<QWidget*>())
    if ((qobject_cast<QToolBar*>(bar) || qobject_cast<QMenuBar*>(bar)) && bar->isVisible()) {
      taken.push_back(SpotOf({bar->mapToGlobal(QPoint(0, 0)), bar->size()}));
      work.push_back(taken.back());
    }
  // The window manager's frame around the window, once it is known; a usual one before.
  const QRect outer = window.frameGeometry(), inner = window.geometry();
  const QMargins frame =
      outer.size() != inner.size()
          ? QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom())
          : QMargins(4, 28, 4, 4);
  const int acrossFrame = frame.left() + frame.right(), downFrame = frame.top() + frame.bottom();
  const Spot wanted{inner.left() - frame.left(), inner.top() - frame.top(),
                    inner.width() + acrossFrame, inner.height() + downFrame};
  const QSize smallestFramed(smallest.width() + acrossFrame, smallest.height() + downFrame);
  Spot place = FittedPlace(wanted, smallestFramed.width(), smallestFramed.height(),
                           SpotOf(screen->availableGeometry()), taken, kGap);
  // Where it would cover the windows beside the work, they make room with it, in the area.
  if (!StandsClear(place, SpotOf(screen->availableGeometry()), taken)) {
    Spot inArea = wanted;
    inArea.left -= origin.x();
    inArea.top -= origin.y();
    if (auto arranged = ArrangeWithTheOthers(inArea, smallestFramed, &window)) {
      place = *arranged;
      place.left += origin.x();
      place.top += origin.y();
    } else {
      // Where it must cover something, it covers windows beside the work, not the work.
      const Spot overOthers = FittedPlace(wanted, smallestFramed.width(), smallestFramed.height(),
                                          SpotOf(screen->availableGeometry()), work, kGap);
      if (StandsClear(overOthers, SpotOf(screen->availableGeometry()), work)) place = overOthers;
    }
  }
  // Given as the window's own area, which every window manager takes alike.
  window.setGeometry(place.left + frame.left(), place.top + frame.top(), place.width - acrossFrame,
                     place.height - downFrame);
}

void WindowPlacer::FitSolution() {
  if (auto* frame = Frame(WindowId::SolutionWindow)) FitSolution(SpotOf(frame->geometry()));
}

// From the designed size up to the whole text's height; down to half the designed height
// where nothing taller stands clear.
void WindowPlacer::FitSolution(const Spot& preferred) {
  QMdiSubWindow& frame = *Frame(WindowId::SolutionWindow);
  auto& solution = static_cast<output::ui::SolutionWindow&>(*frame.widget());
  const QSize extra = frame.size() - solution.size();
  const int designed = Px(output::ui::SolutionWindow::Design().height);
  Spot wanted = preferred;
  wanted.height = std::max(designed, solution.WholeTextHeight()) + extra.height();
  FitClear(frame, wanted, {wanted.width, designed / 2 + extra.height()});
}

// Measures the screen and not the area, so the result does not follow the main window's size; the
// area's width serves when Qt knows no screen. The chooser and about designs take this width in
// twips.
int WindowPlacer::ScreenWidthTwips() const {
  const int screenWidth = area_.screen() ? area_.screen()->geometry().width() : area_.width();
  return screenWidth * entry::ui::TwipsPerPixel;
}

graph::ui::SheetWindow& WindowPlacer::Sheet() {
  return Touch<graph::ui::SheetWindow>(WindowId::SheetWindow, [this] {
    auto* sheet = new graph::ui::SheetWindow;
    // Connected inside the factory, so it happens once for each sheet built. Strip() loads the
    // strip window if it is not there, so the first pointer movement over the sheet can open it.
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

// Never loads a window, unlike Sheet() or Chooser(): building one takes the section and the ports,
// which ShowEntry is given.
sections::ui::EntryWindow* WindowPlacer::Entry(WindowId window) const {
  return windows_.Content<sections::ui::EntryWindow>(window);
}

void WindowPlacer::ShowChooser() {
  Chooser();
  area_.setActiveSubWindow(Frame(WindowId::ChooserWindow));
}

// Solution() comes first so that the frame exists when it is raised.
void WindowPlacer::ShowSolution() {
  Solution();
  auto* frame = Frame(WindowId::SolutionWindow);
  frame->raise();
  area_.setActiveSubWindow(frame);
}

void WindowPlacer::ShowGraphSettings() {
  Touch<graph::ui::GraphSettingsWindow>(WindowId::GraphSettingsWindow, [this] {
    // The settings window gets a function and not a port, so the sheet is looked up at each call.
    // A sheet that was unloaded in the meantime is loaded again instead of leaving a dangling
    // reference.
    auto* window = new graph::ui::GraphSettingsWindow(
        [this]() -> graph::SheetPort& { return Sheet().Canvas(); });
    QObject::connect(window, &graph::ui::GraphSettingsWindow::CloseRequested, &area_,
                     [this] { Unload(WindowId::GraphSettingsWindow); });
    return window;
  });
}

void WindowPlacer::ShowDisplaySettings() {
  Touch<DisplaySettingsWindow>(WindowId::DisplaySettingsWindow, [this] {
    auto* window = new DisplaySettingsWindow;
    QObject::connect(window, &DisplaySettingsWindow::CloseRequested, &area_,
                     [this] { Unload(WindowId::DisplaySettingsWindow); });
    return window;
  });
}

void WindowPlacer::ShowAbout() {
  if (auto* frame = Frame(WindowId::AboutWindow)) return area_.setActiveSubWindow(frame);
  auto* about = new AboutWindow(requests_.makerPage);
  QObject::connect(about, &AboutWindow::MakerPageRequested, &area_,
                   [this] { requests_.openMakerPage(); });
  windows_.Open(WindowId::AboutWindow, about, AboutWindow::Design(ScreenWidthTwips()));
  KeepClearOfWork(WindowId::AboutWindow);
}

// A window that is already loaded is just raised: its load handler does not run again, and what
// was typed into it stays.
void WindowPlacer::ShowEntry(const sections::Section& section, sections::Ports& ports) {
  if (auto* frame = Frame(EntryWindowOf(section))) {
    frame->raise();
    return;
  }
  auto* window = new sections::ui::EntryWindow(section.makeForm(), ports);
  windows_.Open(EntryWindowOf(section), window, window->Design());
  // Load() comes after Open, so that its handler runs when the window is already registered and
  // Entry() can find it.
  window->Load();
}

// Returns the window without loading a picture; that is left to the caller, through ShowFile.
PictureWindow& WindowPlacer::ShowPictureWindow(entry::PictureWindow kind) {
  const WindowId id = kind == entry::PictureWindow::QuickHelp ? WindowId::QuickHelpWindow
                                                              : WindowId::ExercisesWindow;
  auto& window = Touch<PictureWindow>(id, [this, kind] {
    std::function<void()> openMakerPage;
    // With no maker's page the function stays empty, which PictureWindow takes as the sign to
    // leave out the line and the button. This is settled when the window is built, not each time
    // it is shown.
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

// The sheet is loaded first, as Frame gives nothing for a window that is not. Mind the order: top
// comes first here, while move() takes the left first.
void WindowPlacer::PlaceSheet(int top, int left) {
  Sheet();
  Frame(WindowId::SheetWindow)->move(Px(left), Px(top));
}

void WindowPlacer::SetSheetCaption(std::string_view caption) {
  Sheet();
  Frame(WindowId::SheetWindow)->setWindowTitle(entry::ui::Shown(caption));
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
  FitSolution(beside);
  area_.setActiveSubWindow(check);
}

}  // namespace zanbar::shell::ui
