// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "sections/section_table.h"
#include "shell/core/window_id.h"

namespace zanbar::shell {

// What a section switch does to the main window and its children.
class SwitchPort {
 public:
  virtual ~SwitchPort() = default;
  virtual void UnloadChooser() = 0;
  virtual void ShowStrip() = 0;
  // Shows the section's entry window, loading it (and running its load) when needed.
  virtual void ShowEntry(const sections::Section& section) = 0;
  virtual void ShowSheet() = 0;
  // Places the sheet window (twips), loading and showing it when needed.
  virtual void PlaceSheet(int top, int left) = 0;
  // Unloads a window; a window that is not loaded stays so.
  virtual void Unload(WindowId window) = 0;
  virtual void SetCommand(entry::CommandItem item, bool enabled) = 0;
  virtual void DisableEntryControl(const sections::Section& section, std::string_view control) = 0;
  virtual void ClearSheet() = 0;
  virtual void ClearEntryBoxes(const sections::Section& section) = 0;
  virtual void SetStripCaption(std::string_view caption) = 0;
  virtual void SetSheetCaption(std::string_view caption) = 0;
};

// The windows a switch to the section closes, in the order it closes them.
std::vector<WindowId> WindowsClosedBy(const sections::Section& section);

// A section chosen in the chooser: fresh boxes, top menus enabled.
void ChooserSwitch(const sections::Section& section, SwitchPort& port);

// A section chosen in the sections menu: the boxes of an open window stay.
void MenuSwitch(const sections::Section& section, SwitchPort& port);

}  // namespace zanbar::shell
