/*
 * Holds the shell's table of sections, one row for each, and finds a row by its entry window or
 * its menu item. The first call to Sections() fills the table, and both lookups walk that same
 * table, so they return pointers to the same rows. A row carries texts, a window, two lists of
 * command flags and a function that makes the section's form; no form exists until that function
 * is called.
 */
#include "shell/core/section_table.h"

#include <vector>

#include "sections/one/core/frm_one.h"
#include "sections/one2/core/frm_one2.h"
#include "sections/shbka/core/frm_shbka.h"
#include "sections/tr/core/frm_tr.h"
#include "sections/two/core/frm_two.h"

namespace zanbar::shell {
namespace {

using entry::CommandItem;
using entry::CommandWrites;

// A row stores one instance of this template as its maker, so each call gives a fresh form that
// the caller owns. Form must derive from EntryForm, or the returned pointer does not convert.
template <typename Form>
std::unique_ptr<sections::EntryForm> Make() {
  return std::make_unique<Form>();
}

std::vector<SectionRow> MakeSections() {
  // The switch writes the same flags as the section's window does when it loads.
  const CommandWrites oneUnknown = sections::one::LoadCommandWrites();
  const CommandWrites allOn = sections::GraphSectionCommands();
  std::vector<SectionRow> rows;
  // Values go by position, so they must follow the order of SectionRow's fields. The three flags
  // before the maker sit side by side, and swapping two of them would still compile.
  rows.push_back({"mnuone", "حل معادلة الدرجة الاولى فى مجهول واحد", "Ctrl+V", "Command2",
                  " حل معادلة الدرجة الاولى فى مجهول واحد", SectionGroup::Main, 240,
                  WindowId::frmone, false, "الصورة العامة هى أس+ب=ج", "", oneUnknown, oneUnknown,
                  "", true, true, false, Make<sections::one::FrmOne>});
  rows.push_back({"mnuone2", "حل معادلة الدرجة الاولى فى مجهولين", "Ctrl+W", "Command3",
                  " حل معادلة الدرجة الاولى فى مجهولين", SectionGroup::Main, 720, WindowId::frmone2,
                  true, "الصورة العامة هى أس + ب ص=ج", "حل معادلة الدرجة الاولى فى مجهولين  ",
                  allOn, allOn, "Command3", false, false, false, Make<sections::one2::FrmOne2>});
  rows.push_back({"mnutwo", "حل معادلتين من الدرجة الاولى فى مجهولين", "Ctrl+X", "Command4",
                  " حل معادلتين من الدرجة الاولى فى مجهولين", SectionGroup::Main, 1200,
                  WindowId::frmtwo, true,
                  "الصورة العامة للمعادلة الاولى هى أ1س+ب1ص=ج1 ، الصورة العامة للمعادلة الثانية "
                  "هى أ2س+ب2ص=ج2 ",
                  "حل معادلتين من الدرجة الاولى فى مجهولين ", allOn, allOn, "", false, false, false,
                  Make<sections::two::FrmTwo>});
  rows.push_back({"mnutr", "حل معادلة الدرجة الثانية فى مجهول واحد", "Ctrl+Y", "Command5",
                  " حل معادلة الدرجة الثانية فى مجهول واحد", SectionGroup::Main, 1680,
                  WindowId::frmtr, true, "الصورة العامة هى أس2 + ب س +ج=0",
                  "حل معادلة الدرجة الثانية فى مجهول واحد", allOn, allOn, "", false, false, false,
                  Make<sections::tr::FrmTr>});
  // This row spells out its own flags: eight for the menu and five for the chooser, which lacks
  // mnuimage, mnucls and ButtonCls.
  rows.push_back({"mnushbka",
                  "تمثيل الزوج المرتب",
                  "",
                  "Command1",
                  "التمثيل البياني للزوج المرتب",
                  SectionGroup::Fundamentals,
                  720,
                  WindowId::frmshbka,
                  true,
                  "الصورة العامة للزوج المرتب = (س ، ص)",
                  "تمثيل الزوج المرتب",
                  {{CommandItem::mnusavetext, false},
                   {CommandItem::list, false},
                   {CommandItem::ButtonCopy1, true},
                   {CommandItem::ButtonCopy2, false},
                   {CommandItem::ButtonList, false}},
                  {{CommandItem::mnuimage, true},
                   {CommandItem::mnusavetext, false},
                   {CommandItem::mnucls, true},
                   {CommandItem::list, false},
                   {CommandItem::ButtonCopy1, true},
                   {CommandItem::ButtonCopy2, false},
                   {CommandItem::ButtonList, false},
                   {CommandItem::ButtonCls, true}},
                  "",
                  false,
                  false,
                  true,
                  Make<sections::shbka::FrmShbka>});
  return rows;
}

}  // namespace

std::span<const SectionRow> Sections() {
  // Built once, on the first call, and constant from then on, so spans and row pointers stay valid
  // until static objects are destroyed at exit.
  static const std::vector<SectionRow> rows = MakeSections();
  return rows;
}

const SectionRow* SectionOfWindow(WindowId window) {
  for (const auto& row : Sections())
    if (row.entryWindow == window) return &row;
  return nullptr;
}

// Compares the whole name, case included; an unknown name gives null, which callers must check.
const SectionRow* SectionOfMenuItem(std::string_view menuItem) {
  for (const auto& row : Sections())
    if (row.menuItem == menuItem) return &row;
  return nullptr;
}

}  // namespace zanbar::shell
