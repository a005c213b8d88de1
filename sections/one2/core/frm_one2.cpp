/*
 * Handles the two-unknown entry window: loading sets the button and command states, and edits to
 * the three coefficient boxes recompose Text6.
 */
#include "sections/one2/core/frm_one2.h"

#include "entry/core/key_chords.h"
#include "sections/one2/core/frm_one2_design.h"
#include "sections/one2/core/preview.h"

namespace zanbar::sections::one2 {


entry::CommandWrites LoadCommandWrites() { return GraphSectionCommands(); }

const entry::FormSpec& FrmOne2::Spec() const { return Design(); }

void FrmOne2::Load(entry::FormPort& form, Ports& ports) {
  // The projections need a graphical solution first.
  form.SetEnabled("Command3", false);
  ApplyCommandWrites(ports.host, LoadCommandWrites());
}

void FrmOne2::TextChanged(entry::FormPort& form, std::string_view box) {
  // The write to Text6 below re-enters this handler and must stop here. Text4 is not part of the
  // preview either.
  if (box != "Text1" && box != "Text2" && box != "Text3") return;
  entry::SendKeyChords();
  form.SetText("Text6", Preview(form.Text("Text1"), form.Text("Text2"), form.Text("Text3")));
}

void FrmOne2::Click(entry::FormPort& form, std::string_view button, Ports&) {
  if (button == "Command4") entry::ClearTextBoxes(form);
}

// Accepts every key in every box; the chord is sent first, and only for Text3.
bool FrmOne2::AcceptKey(entry::FormPort&, std::string_view box, char32_t) {
  if (box == "Text3") entry::SendKeyChord(entry::KeyChord::CtrlShift);
  return true;
}

}  // namespace zanbar::sections::one2
