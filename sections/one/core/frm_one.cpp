/*
 * Drives the one-unknown entry window: loading sets the host's command states, editing a
 * coefficient box rebuilds the equation in Text6, and two buttons solve or clear. The handlers
 * reach the boxes and the outside world only through the form and ports passed in.
 */
#include "sections/one/core/frm_one.h"

#include "entry/core/key_chords.h"
#include "sections/one/core/frm_one_design.h"
#include "sections/one/core/one_solution.h"
#include "sections/one/core/preview.h"

namespace zanbar::sections::one {

using entry::CommandItem;

entry::CommandWrites LoadCommandWrites() {
  return {
      {CommandItem::mnusetb, false},     {CommandItem::mnuimage, false},
      {CommandItem::mnucls, false},      {CommandItem::list, false},
      {CommandItem::mnusavetext, true},  {CommandItem::ButtonCopy1, false},
      {CommandItem::ButtonList, false},  {CommandItem::ButtonCls, false},
      {CommandItem::ButtonCopy2, true},  {CommandItem::ButtonHelp, true},
      {CommandItem::ButtonZanbar, true},
  };
}

const entry::FormSpec& FrmOne::Spec() const { return Design(); }

void FrmOne::Load(entry::FormPort&, Ports& ports) {
  ApplyCommandWrites(ports.host, LoadCommandWrites());
}

void FrmOne::TextChanged(entry::FormPort& form, std::string_view box) {
  // Writing Text6 below raises a change of its own, which comes back here; ignoring that name is
  // what ends the recursion.
  if (box != "Text1" && box != "Text2" && box != "Text3") return;
  entry::SendKeyChords();
  form.SetText("Text6", Preview(form.Text("Text1"), form.Text("Text2"), form.Text("Text3")));
}

void FrmOne::Click(entry::FormPort& form, std::string_view button, Ports& ports) {
  if (button == "Command1") Command1_Click(form, ports);
  // Each coefficient box this empties re-enters TextChanged, so the preview is rebuilt along the
  // way.
  if (button == "Command3") entry::ClearTextBoxes(form);
}

}  // namespace zanbar::sections::one
