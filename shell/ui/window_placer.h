// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QUrl>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "entry/core/form_design.h"
#include "sections/common/core/entry_form.h"
#include "sections/section_table.h"
#include "shell/core/clear_place.h"
#include "shell/core/window_id.h"
#include "shell/ui/child_windows.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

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
class PictureWindow;

// Where each of the main window's child windows goes and how big it is. Touching a window
// loads it, framed and placed as designed; unloading it runs its unload handler and loses
// everything typed into it.
class WindowPlacer {
 public:
  // What the placed windows ask of the main window.
  struct Requests {
    std::function<void(const sections::Section&)> chooseSection;  // a chooser button
    // The exercise and about windows; empty when no maker's page is set.
    std::function<void()> openMakerPage;
    QUrl makerPage;
    std::function<void()> openHelpPage;  // the chooser's help button
    std::function<void()> openPractice;  // the chooser's practice button
  };

  WindowPlacer(QMdiArea& area, Requests requests);

  bool IsLoaded(WindowId window) const { return windows_.IsLoaded(window); }
  QMdiSubWindow* Frame(WindowId window) const { return windows_.Frame(window); }
  void Unload(WindowId window) { windows_.Unload(window); }
  // Ending the program runs no more handlers: the windows go without unloading.
  void ForgetAll() { windows_.ForgetAll(); }

  // The window, loaded by `make` and placed as it designs itself when it is not loaded; a
  // window that stands beside the pupil's work is moved clear of it where the screen has room.
  template <typename Window>
  Window& Touch(WindowId window, const std::function<Window*()>& make) {
    if (auto* loaded = windows_.Content<Window>(window)) return *loaded;
    Window* content = make();
    windows_.Open(window, content, content->Design());
    KeepClearOfWork(window);
    return *content;
  }

  graph::ui::SheetWindow& Sheet();
  graph::ui::StripWindow& Strip();
  output::ui::SolutionWindow& Solution();
  ChooserWindow& Chooser();
  // The entry window, when loaded.
  sections::ui::EntryWindow* Entry(WindowId window) const;

  // Loaded when needed, to the front and active.
  void ShowChooser();
  void ShowSolution();
  void ShowGraphSettings();
  void ShowDisplaySettings();
  void ShowAbout();
  // The section's entry window to the front; a new one runs its load handler.
  void ShowEntry(const sections::Section& section, sections::Ports& ports);
  // The quick-help or exercise window to the front: one window of each kind.
  PictureWindow& ShowPictureWindow(entry::PictureWindow kind);
  void UnloadPictureWindows();

  // Twips from the area's top left corner.
  void PlaceSheet(int top, int left);
  void SetSheetCaption(std::string_view caption);
  // The program's solution beside the pupil's working in the check window, which stays active.
  void PlaceSolutionBesideCheck();
  // The solution window tall enough for its whole text where the screen has room, clear of
  // the work; shorter where only that stands clear.
  void FitSolution();
  // A window of its own over the main window (the worksheet, the help page): moved clear of
  // the child windows on the screen where there is room, made smaller down to the smallest
  // size before it covers them, and never beyond the screen. Where its smallest size finds no
  // room, the windows beside the work are placed afresh with it inside the main window's area
  // (ArrangeWithTheOthers), where that leaves them all clear.
  void PlaceClearOfTheWork(QWidget& window, QSize smallest);

 private:
  void Unloaded(WindowId window, QWidget& content);
  void KeepClearOfWork(WindowId window);
  // Moves the frame to the wanted spot at the wanted size, or to the nearest one clear of the
  // other windows at the largest size down to the smallest that has one; the content takes
  // the room left inside. Never beyond the area.
  // Where no size down to the smallest stands clear, a window already beside the work that
  // may be smaller gives up room first, and the two share it; failing that, all the windows
  // beside the work are placed afresh with it. Where it must still cover something, it covers
  // other windows beside the work rather than the work.
  void FitClear(QMdiSubWindow& frame, const Spot& wanted, QSize smallest);
  void FitSolution(const Spot& preferred);
  // Where a window at the wanted spot, of the smallest size given, finds no clear spot: the
  // windows beside the work placed afresh with it (ArrangeClear), in the area's pixels, and
  // its own spot; nothing, and no window moved, where they cannot all stand clear.
  std::optional<Spot> ArrangeWithTheOthers(const Spot& wanted, QSize smallest,
                                           const QWidget* incoming);
  // The program's windows of their own on the screen (the help page, the worksheet) but this
  // one, in the area's pixels.
  std::vector<Spot> OwnWindowsOver(const QWidget* except) const;
  bool IsBesideTheWork(const QMdiSubWindow* frame) const;
  int ScreenWidthTwips() const;

  QMdiArea& area_;
  Requests requests_;
  ChildWindows windows_;
  // The size each window placed beside the work wants, at the place it wants, and its smallest
  // size, as its frame.
  struct Wanted {
    Spot spot;
    QSize smallest;
  };
  std::map<WindowId, Wanted> wanted_;
};

}  // namespace zanbar::shell::ui
