// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zanbar::sections {
struct Section;
}

namespace zanbar::shell {

// The main window's child windows: the fixed ones, then one entry window for each row of the
// section table, in its order.
enum class WindowId {
  ChooserWindow,
  SheetWindow,
  StripWindow,
  SolutionWindow,
  GraphSettingsWindow,
  QuickHelpWindow,
  ExercisesWindow,
  AboutWindow,
  CheckWindow,
  DisplaySettingsWindow,
  FirstEntryWindow,
};

// A section's entry window; the section is a row of the section table.
WindowId EntryWindowOf(const sections::Section& section);
// The section whose entry window this is; null for the fixed windows.
const sections::Section* SectionOfWindow(WindowId window);

// The window's object name, as the designs name it ("frmnew", "frmone", ...).
std::string_view WindowName(WindowId window);

}  // namespace zanbar::shell
