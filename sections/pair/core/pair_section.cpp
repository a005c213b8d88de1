// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pair/core/pair_section.h"

#include <array>

#include "sections/pair/core/pair_design.h"
#include "sections/pair/core/pair_exercises.h"
#include "sections/pair/core/pair_form.h"
#include "sections/pair/core/pair_skills.h"

namespace zanbar::sections::pair {
namespace {

// Builds the ordered-pair section's row, joining its window, design, exercises, skills and
// captions. The boxes are listed x first, matching the "X Y" value names and the order in which
// the exercises and skills read box texts.
constexpr std::array<std::string_view, 2> kBoxes = {kCoordinateX, kCoordinateY};

// What the chooser's switch writes; the menu's switch writes the sheet's save and clear items
// as well.
entry::CommandWrites ChooserCommandWrites() {
  using entry::CommandItem;
  // The same five values that PairForm::Load writes, so choosing the section and loading its
  // window agree; a change here needs the same change there.
  return {{CommandItem::SaveText, false},
          {CommandItem::Report, false},
          {CommandItem::SaveGraphButton, true},
          {CommandItem::SaveTextButton, false},
          {CommandItem::ReportButton, false}};
}

// Leaves the text and report commands as the chooser's switch does; the three additional writes
// all switch sheet commands on.
entry::CommandWrites MenuCommandWrites() {
  using entry::CommandItem;
  return {{CommandItem::SaveGraph, true},       {CommandItem::SaveText, false},
          {CommandItem::ClearSheet, true},      {CommandItem::Report, false},
          {CommandItem::SaveGraphButton, true}, {CommandItem::SaveTextButton, false},
          {CommandItem::ReportButton, false},   {CommandItem::ClearSheetButton, true}};
}

}  // namespace

// Designated initializers must follow the order in which Section declares its fields, so a new
// entry goes at its declared place. The writes, exercises and skills are given as functions, not
// called here.
Section PairSection() {
  return {
      .command = kCommand,
      .makeForm = MakeForm<PairForm>,
      .design = EntryDesign,
      .boxes = kBoxes,
      .valueNames = "X Y",
      .graphButton = kPlotButton,
      .graphSummary = "plot the ordered pair (X, Y)",
      .graphManual = "the ordered pair (\\fIX\\fR, \\fIY\\fR) plotted on the sheet.",
      .menuItem = "mnushbka",
      .menuCaption = "تمثيل الزوج المرتب",
      .menuShortcut = "",
      .chooserButton = "Command1",
      .chooserCaption = "التمثيل البياني للزوج المرتب",
      .group = ChooserGroup::Fundamentals,
      .chooserTop = 720,
      .usesSheet = true,
      .stripCaption = "الصورة العامة للزوج المرتب = (س ، ص)",
      .sheetCaption = "تمثيل الزوج المرتب",
      .chooserWrites = ChooserCommandWrites,
      .menuWrites = MenuCommandWrites,
      .clearAfterCaptions = true,
      .exercises = Exercises,
      .listWord = "زوج",
      .skills = Skills,
  };
}

}  // namespace zanbar::sections::pair
