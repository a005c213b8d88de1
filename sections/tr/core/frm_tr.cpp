/*
 * Handles the events of one entry window: loading enables a set of commands on the host, an edit
 * to a coefficient box rebuilds the preview in Text6, and one button clears the boxes. Controls
 * are recognised by name, so these strings must match the design table; an event from another name
 * is ignored.
 */
#include "sections/tr/core/frm_tr.h"

#include "entry/core/number_text.h"
#include "sections/tr/core/frm_tr_design.h"
#include "sections/tr/core/preview.h"

namespace zanbar::sections::tr {

using entry::CommandItem;

entry::CommandWrites LoadCommandWrites() {
  return {
      {CommandItem::mnusetb, true},      {CommandItem::mnuimage, true},
      {CommandItem::mnusavetext, true},  {CommandItem::mnucls, true},
      {CommandItem::list, true},         {CommandItem::ButtonCopy1, true},
      {CommandItem::ButtonCopy2, true},  {CommandItem::ButtonList, true},
      {CommandItem::ButtonCls, true},    {CommandItem::ButtonHelp, true},
      {CommandItem::ButtonZanbar, true},
  };
}

const entry::FormSpec& FrmTr::Spec() const { return Design(); }

void FrmTr::Load(entry::FormPort&, Ports& ports) {
  ApplyCommandWrites(ports.host, LoadCommandWrites());
}

void FrmTr::TextChanged(entry::FormPort& form, std::string_view box) {
  if (box != "Text1" && box != "Text2" && box != "Text3") return;
  // The box edited last picks the rule, so the same three texts can go through either one.
  const auto rule = box == "Text3" ? PreviewRuleB : PreviewRuleA;
  form.SetText("Text6", rule(form.Text("Text1"), form.Text("Text2"), form.Text("Text3")));
}

void FrmTr::Click(entry::FormPort& form, std::string_view button, Ports&) {
  if (button == "Command3") Command3_Click(form);
}

void FrmTr::Command3_Click(entry::FormPort& form) {
  entry::ClearTextBoxes(form);
  // Written after the clearing, so the mark is what stays in Text4.
  form.SetText("Text4", entry::BlankMark);
}

}  // namespace zanbar::sections::tr
