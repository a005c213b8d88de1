/*
 * Handles the events of a window in which an ordered pair is typed. Loading sets the host's
 * commands and puts a blank mark in Text6; a change in either value box rebuilds the preview
 * there, and the buttons plot the pair or clear the boxes. Unload switches on the four commands
 * that LoadCommandWrites switches off, so the two must be changed together.
 */
#include "sections/shbka/core/frm_shbka.h"

#include "entry/core/key_chords.h"
#include "entry/core/number_text.h"
#include "sections/shbka/core/frm_shbka_design.h"
#include "sections/shbka/core/key_filter.h"
#include "sections/shbka/core/pair_plot.h"
#include "sections/shbka/core/preview.h"

namespace zanbar::sections::shbka {

using entry::CommandItem;

entry::CommandWrites LoadCommandWrites() {
  return {
      {CommandItem::ButtonList, false},  {CommandItem::ButtonCopy1, true},
      {CommandItem::ButtonCopy2, false}, {CommandItem::list, false},
      {CommandItem::mnusavetext, false},
  };
}

const entry::FormSpec& FrmShbka::Spec() const { return Design(); }

void FrmShbka::Load(entry::FormPort& form, Ports& ports) {
  entry::SendKeyChords();
  form.SetText("Text6", entry::BlankMark);
  ApplyCommandWrites(ports.host, LoadCommandWrites());
}

void FrmShbka::Unload(Ports& ports) {
  ports.host.SetCommand(CommandItem::ButtonList, true);
  ports.host.UnloadPictureWindows();
  ports.host.SetCommand(CommandItem::list, true);
  ports.host.SetCommand(CommandItem::mnusavetext, true);
  ports.host.SetCommand(CommandItem::ButtonCopy2, true);
}

void FrmShbka::TextChanged(entry::FormPort& form, std::string_view box) {
  // Text6 is left out, so writing the preview below can't lead to another preview.
  if (box != "Text1" && box != "Text2") return;
  entry::SendKeyChords();
  form.SetText("Text6", Preview(form.Text("Text1"), form.Text("Text2")));
}

void FrmShbka::Click(entry::FormPort& form, std::string_view button, Ports& ports) {
  if (button == "Command1") Command1_Click(form, ports);
  if (button == "Command3") entry::ClearTextBoxes(form);
}

bool FrmShbka::AcceptKey(entry::FormPort&, std::string_view box, char32_t ch) {
  // Only the two value boxes are filtered; keys in other boxes pass.
  if (box != "Text1" && box != "Text2") return true;
  return PassesValueFilter(ch);
}

}  // namespace zanbar::sections::shbka
