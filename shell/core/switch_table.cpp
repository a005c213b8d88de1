/*
 * Joins what the shell shows for each section (captions, button place, command flags) to the
 * section's behaviour, which it looks up by name in the sections' own table. Sections() builds the
 * rows on its first call and hands out the same ones ever after; the two lookups search them in
 * order and return a pointer into them. The rows only describe a switch: the differences between
 * sections are flags and lists here, so the code that carries out a switch can read them instead
 * of asking which section it has.
 */
#include "shell/core/switch_table.h"

#include <vector>

#include "sections/linear/core/linear_form.h"
#include "sections/linear2/core/linear2_design.h"
#include "sections/section_table.h"

namespace zanbar::shell {
namespace {

using entry::CommandItem;
using entry::CommandWrites;

// Designated initialisers must keep the order of SectionRow's fields, and a field left out takes
// its default: group is Main, the flags are false and chooserDisables is empty. A new row
// therefore names only what differs.
std::vector<SectionRow> MakeSections() {
  // The switch writes the same flags as the section's window does when it loads.
  const CommandWrites oneUnknown = sections::linear::LoadCommandWrites();
  const CommandWrites allOn = sections::GraphSectionCommands();
  std::vector<SectionRow> rows;
  // The only row that leaves usesSheet false, and the only one to set stripOnCaption and
  // menuWritesFirst. Both switches write the same flags, those the section's own window writes on
  // loading.
  rows.push_back({.menuItem = "mnuone",
                  .menuCaption = "حل معادلة الدرجة الاولى فى مجهول واحد",
                  .menuShortcut = "Ctrl+V",
                  .chooserButton = "Command2",
                  .chooserCaption = " حل معادلة الدرجة الاولى فى مجهول واحد",
                  .chooserTop = 240,
                  .entryWindow = WindowId::LinearWindow,
                  .stripCaption = "الصورة العامة هى أس+ب=ج",
                  .sheetCaption = "",
                  .chooserWrites = oneUnknown,
                  .menuWrites = oneUnknown,
                  .stripOnCaption = true,
                  .menuWritesFirst = true,
                  .section = sections::FindSection("linear")});
  // The only row with a chooserDisables. The name comes from the section's design, so renaming the
  // button there carries over to the switch.
  rows.push_back({.menuItem = "mnuone2",
                  .menuCaption = "حل معادلة الدرجة الاولى فى مجهولين",
                  .menuShortcut = "Ctrl+W",
                  .chooserButton = "Command3",
                  .chooserCaption = " حل معادلة الدرجة الاولى فى مجهولين",
                  .chooserTop = 720,
                  .entryWindow = WindowId::Linear2Window,
                  .usesSheet = true,
                  .stripCaption = "الصورة العامة هى أس + ب ص=ج",
                  .sheetCaption = "حل معادلة الدرجة الاولى فى مجهولين  ",
                  .chooserWrites = allOn,
                  .menuWrites = allOn,
                  .chooserDisables = sections::linear2::kProjectionsButton,
                  .section = sections::FindSection("linear2")});
  // The tops of the Main buttons step by 480 twips: 240, 720, 1200, 1680. A further button in this
  // group would follow at 2160.
  rows.push_back({.menuItem = "mnutwo",
                  .menuCaption = "حل معادلتين من الدرجة الاولى فى مجهولين",
                  .menuShortcut = "Ctrl+X",
                  .chooserButton = "Command4",
                  .chooserCaption = " حل معادلتين من الدرجة الاولى فى مجهولين",
                  .chooserTop = 1200,
                  .entryWindow = WindowId::SystemWindow,
                  .usesSheet = true,
                  .stripCaption = "الصورة العامة للمعادلة الاولى هى أ1س+ب1ص=ج1 ، الصورة العامة "
                                  "للمعادلة الثانية هى أ2س+ب2ص=ج2 ",
                  .sheetCaption = "حل معادلتين من الدرجة الاولى فى مجهولين ",
                  .chooserWrites = allOn,
                  .menuWrites = allOn,
                  .section = sections::FindSection("system")});
  rows.push_back({.menuItem = "mnutr",
                  .menuCaption = "حل معادلة الدرجة الثانية فى مجهول واحد",
                  .menuShortcut = "Ctrl+Y",
                  .chooserButton = "Command5",
                  .chooserCaption = " حل معادلة الدرجة الثانية فى مجهول واحد",
                  .chooserTop = 1680,
                  .entryWindow = WindowId::QuadraticWindow,
                  .usesSheet = true,
                  .stripCaption = "الصورة العامة هى أس2 + ب س +ج=0",
                  .sheetCaption = "حل معادلة الدرجة الثانية فى مجهول واحد",
                  .chooserWrites = allOn,
                  .menuWrites = allOn,
                  .section = sections::FindSection("quadratic")});
  // The only Fundamentals row; its top of 720 repeats that of mnuone2, which belongs to the other
  // group. The chooser's list of flags lacks SaveGraph, ClearSheet and ClearSheetButton, which the
  // menu's list turns on, so a chooser switch does not write those three from this row.
  rows.push_back({.menuItem = "mnushbka",
                  .menuCaption = "تمثيل الزوج المرتب",
                  .menuShortcut = "",
                  .chooserButton = "Command1",
                  .chooserCaption = "التمثيل البياني للزوج المرتب",
                  .group = SectionGroup::Fundamentals,
                  .chooserTop = 720,
                  .entryWindow = WindowId::PairWindow,
                  .usesSheet = true,
                  .stripCaption = "الصورة العامة للزوج المرتب = (س ، ص)",
                  .sheetCaption = "تمثيل الزوج المرتب",
                  .chooserWrites = {{CommandItem::SaveText, false},
                                    {CommandItem::Report, false},
                                    {CommandItem::SaveGraphButton, true},
                                    {CommandItem::SaveTextButton, false},
                                    {CommandItem::ReportButton, false}},
                  .menuWrites = {{CommandItem::SaveGraph, true},
                                 {CommandItem::SaveText, false},
                                 {CommandItem::ClearSheet, true},
                                 {CommandItem::Report, false},
                                 {CommandItem::SaveGraphButton, true},
                                 {CommandItem::SaveTextButton, false},
                                 {CommandItem::ReportButton, false},
                                 {CommandItem::ClearSheetButton, true}},
                  .clearAfterCaptions = true,
                  .section = sections::FindSection("pair")});
  return rows;
}

}  // namespace

std::span<const SectionRow> Sections() {
  // A local static is initialised once even when threads race for the first call. The vector is
  // const, so it never reallocates, and the pointers returned by the lookups below stay good while
  // the program runs.
  static const std::vector<SectionRow> rows = MakeSections();
  return rows;
}

// Null for a window that is no row's entry window, such as the chooser or the strip.
const SectionRow* SectionOfWindow(WindowId window) {
  for (const auto& row : Sections())
    if (row.entryWindow == window) return &row;
  return nullptr;
}

const SectionRow* SectionOfMenuItem(std::string_view menuItem) {
  for (const auto& row : Sections())
    if (row.menuItem == menuItem) return &row;
  return nullptr;
}

}  // namespace zanbar::shell
