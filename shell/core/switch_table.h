#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "entry/core/command_item.h"
#include "sections/common/core/section.h"
#include "shell/core/window_id.h"

namespace zanbar::shell {

enum class SectionGroup { Main, Fundamentals };

// One section as the shell sees it: everything the menus, the chooser and the section switch
// need to know of it. Adding a section is adding one row here and one in the sections' table.
struct SectionRow {
  std::string_view menuItem;  // name of its item in the sections menu
  std::string_view menuCaption;
  std::string_view menuShortcut;   // in QKeySequence's portable form; empty for none
  std::string_view chooserButton;  // name of its button in the chooser
  std::string_view chooserCaption;
  SectionGroup group = SectionGroup::Main;
  int chooserTop = 0;  // the button's top inside its frame, twips
  WindowId entryWindow;
  bool usesSheet = false;
  std::string_view stripCaption;
  std::string_view sheetCaption;
  entry::CommandWrites chooserWrites;
  entry::CommandWrites menuWrites;
  // A control of the entry window that the chooser switch disables; empty for none.
  std::string_view chooserDisables{};
  // The one-unknown section shows the strip only when its caption is written, and writes its
  // menu-switch flags before its window opens.
  bool stripOnCaption = false;
  bool menuWritesFirst = false;
  // The ordered pair clears the sheet and the boxes after writing the captions.
  bool clearAfterCaptions = false;
  const sections::Section* section = nullptr;  // its behaviour, from the sections' table

  std::unique_ptr<sections::EntryForm> makeForm() const { return section->makeForm(); }
};

std::span<const SectionRow> Sections();
const SectionRow* SectionOfWindow(WindowId window);
const SectionRow* SectionOfMenuItem(std::string_view menuItem);

}  // namespace zanbar::shell
