// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/section_switch.h"

namespace zanbar::shell {
namespace {

using entry::CommandItem;

void WriteCommands(SwitchPort& port, const entry::CommandWrites& writes) {
  for (const auto& write : writes) port.SetCommand(write.item, write.enabled);
}

void CloseOthers(const sections::Section& section, SwitchPort& port) {
  for (auto window : WindowsClosedBy(section)) port.Unload(window);
}

void WriteCaptions(const sections::Section& section, SwitchPort& port) {
  port.SetStripCaption(section.stripCaption);
  if (section.usesSheet) port.SetSheetCaption(section.sheetCaption);
}

void FreshStart(const sections::Section& section, SwitchPort& port) {
  if (section.usesSheet) port.ClearSheet();
  port.ClearEntryBoxes(section);
}

}  // namespace

// Compares windows, not sections, so a section that shares the chosen one's entry window does not
// cause it to close. Two other sections sharing a window put its id in the list twice.
std::vector<WindowId> WindowsClosedBy(const sections::Section& section) {
  std::vector<WindowId> windows;
  for (const auto& other : sections::AllSections())
    if (EntryWindowOf(other) != EntryWindowOf(section)) windows.push_back(EntryWindowOf(other));
  windows.insert(windows.end(),
                 {WindowId::SolutionWindow, WindowId::QuickHelpWindow, WindowId::ExercisesWindow});
  // A section that uses the sheet keeps it open.
  if (!section.usesSheet) windows.push_back(WindowId::SheetWindow);
  return windows;
}

// Shows the section's own windows before closing the others, and writes the flags after both. The
// four top menus are enabled ahead of chooserWrites(), so a section that lists one of them decides
// its final state.
void ChooserSwitch(const sections::Section& section, SwitchPort& port) {
  port.UnloadChooser();
  if (!section.stripOnCaption) port.ShowStrip();
  port.ShowEntry(section);
  if (section.usesSheet) port.ShowSheet();
  CloseOthers(section, port);
  for (auto menu : {CommandItem::EditMenu, CommandItem::FormatMenu, CommandItem::HelpMenu,
                    CommandItem::SectionsMenu})
    port.SetCommand(menu, true);
  WriteCommands(port, section.chooserWrites());
  if (!section.chooserDisables.empty()) port.DisableEntryControl(section, section.chooserDisables);
  // Both branches run the same two steps; the section only chooses whether the captions are
  // written before or after the sheet and entry boxes are cleared.
  if (section.clearAfterCaptions) {
    WriteCaptions(section, port);
    FreshStart(section, port);
  } else {
    FreshStart(section, port);
    WriteCaptions(section, port);
  }
}

// Unlike ChooserSwitch, this leaves the entry boxes as they are, and it clears and places the
// sheet before showing it.
void MenuSwitch(const sections::Section& section, SwitchPort& port) {
  if (section.usesSheet) {
    port.ClearSheet();
    port.PlaceSheet(400, 1700);
  }
  // For such a section the same writes run twice: here, before its window is shown, and again
  // after the others close.
  if (section.menuWritesFirst) WriteCommands(port, section.menuWrites());
  port.ShowEntry(section);
  if (section.usesSheet) port.ShowSheet();
  CloseOthers(section, port);
  // The windows just closed may have written flags of their own as they unloaded (the
  // ordered pair enables the report): the section's row has the last word, as in the chooser.
  WriteCommands(port, section.menuWrites());
  WriteCaptions(section, port);
}

}  // namespace zanbar::shell
