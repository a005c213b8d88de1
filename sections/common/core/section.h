// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "entry/core/command_item.h"
#include "entry/core/form_design.h"
#include "sections/common/core/entry_form.h"

namespace zanbar::check {
struct Problem;
}

namespace zanbar::sections {

struct ExerciseSet;
struct SkillSet;

// Where the chooser shows a section's button.
enum class ChooserGroup { Main, Fundamentals };

// Everything the program asks of one section. Each section's folder defines its own row
// (<folder>/core/<folder>_section.cpp); the section table only lists them, in the order of the
// sections menu. The command line, the menus, the chooser, the section switch, the window
// names and the checker all read these rows.
struct Section {
  // --- the command line -----------------------------------------------------------------------
  std::string_view command;  // its word: "linear", "pair", ...
  std::unique_ptr<EntryForm> (*makeForm)() = nullptr;
  const entry::FormDesign& (*design)() = nullptr;  // its entry window as designed
  std::span<const std::string_view> boxes;         // where the command line's values go, in order
  std::string_view valueNames;                     // the values as --help names them: "A B C"
  std::string_view solveButton{};                  // the algebraic solution; empty for none
  std::string_view solveSummary{};                 // its line in --help
  std::string_view solveManual{};  // its entry in the manual page, in the page's own markup
  std::string_view graphButton{};  // the graphical solution; empty for none
  std::string_view graphSummary{};
  std::string_view graphManual{};
  // Pressed after the graphical solution when that left it enabled; empty for none.
  std::string_view projectionsButton{};
  // The box a graph command prints when a handler wrote it; empty for none.
  std::string_view resultBox{};

  // --- the menus and the chooser --------------------------------------------------------------
  std::string_view menuItem;  // name of its item in the sections menu
  std::string_view menuCaption;
  std::string_view menuShortcut;   // in QKeySequence's portable form; empty for none
  std::string_view chooserButton;  // name of its button in the chooser
  std::string_view chooserCaption;
  ChooserGroup group = ChooserGroup::Main;
  int chooserTop = 0;  // the button's top inside its frame, twips

  // --- the section switch ---------------------------------------------------------------------
  bool usesSheet = false;
  std::string_view stripCaption;
  std::string_view sheetCaption;
  // The flags the switch writes: the same as the section's window writes when it loads, but
  // for the ordered pair, whose menu switch writes more.
  entry::CommandWrites (*chooserWrites)() = nullptr;
  entry::CommandWrites (*menuWrites)() = nullptr;
  // A control of the entry window that the chooser switch disables; empty for none.
  std::string_view chooserDisables{};
  // The one-unknown section shows the strip only when its caption is written, and writes its
  // menu-switch flags before its window opens.
  bool stripOnCaption = false;
  bool menuWritesFirst = false;
  // The ordered pair clears the sheet and the boxes after writing the captions.
  bool clearAfterCaptions = false;

  // --- the checker of a pupil's working -------------------------------------------------------
  // The equation in the boxes (texts as typed, in the order of `boxes`) as the checker states
  // it; null for a section whose working is not checked.
  check::Problem (*checkProblem)(std::span<const std::string> boxes) = nullptr;

  // --- the worksheet --------------------------------------------------------------------------
  // How its exercises are made and shown on a worksheet; null for a section without.
  const ExerciseSet& (*exercises)() = nullptr;
  // Its word in a teacher's list of exercises, besides the command word and the menu caption:
  // one Arabic word ("تربيعية"); empty for a section without exercises.
  std::string_view listWord{};

  // --- practice -------------------------------------------------------------------------------
  // The skills its exercises practise and what is evidence of each; null for a section without.
  const SkillSet& (*skills)() = nullptr;
};

template <class Form>
std::unique_ptr<EntryForm> MakeForm() {
  return std::make_unique<Form>();
}

}  // namespace zanbar::sections
