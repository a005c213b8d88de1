/*
 * Handles a two-equation entry window. An edit to one coefficient box re-reads the three boxes of
 * its equation, stores their numbers in state_ and rebuilds that equation's preview: Text1 to
 * Text3 feed Text7, Text4 to Text6 feed Text8. The clear button acts on the form alone, so state_
 * follows it only through the TextChanged events that clearing raises.
 */
#include "sections/two/core/frm_two.h"

#include "entry/core/number_text.h"
#include "sections/two/core/frm_two_design.h"
#include "sections/two/core/preview.h"

namespace zanbar::sections::two {

using entry::LeadingNumber;

entry::CommandWrites LoadCommandWrites() { return GraphSectionCommands(); }

const entry::FormSpec& FrmTwo::Spec() const { return Design(); }

void FrmTwo::Load(entry::FormPort& form, Ports& ports) {
  // The projections need a graphical solution first.
  form.SetEnabled("Command3", false);
  ApplyCommandWrites(ports.host, LoadCommandWrites());
}

// The two groups share no box, so at most one branch runs; other names, such as Text9, change
// nothing.
void FrmTwo::TextChanged(entry::FormPort& form, std::string_view box) {
  if (box == "Text1" || box == "Text2" || box == "Text3") FirstEquationChanged(form);
  if (box == "Text4" || box == "Text5" || box == "Text6") SecondEquationChanged(form);
}

// The coefficients follow every edit leniently, so the projections see the system as typed.
void FrmTwo::FirstEquationChanged(entry::FormPort& form) {
  const auto a = form.Text("Text1"), b = form.Text("Text2"), c = form.Text("Text3");
  state_.a1 = LeadingNumber(a);
  state_.b1 = LeadingNumber(b);
  state_.c1 = LeadingNumber(c);
  // The preview takes the texts as typed, not the parsed numbers.
  form.SetText("Text7", Preview(a, b, c));
}

void FrmTwo::SecondEquationChanged(entry::FormPort& form) {
  const auto a = form.Text("Text4"), b = form.Text("Text5"), c = form.Text("Text6");
  state_.a2 = LeadingNumber(a);
  state_.b2 = LeadingNumber(b);
  state_.c2 = LeadingNumber(c);
  form.SetText("Text8", Preview(a, b, c));
}

void FrmTwo::Click(entry::FormPort& form, std::string_view button, Ports&) {
  if (button == "Command4") Command4_Click(form);
}

void FrmTwo::Command4_Click(entry::FormPort& form) {
  entry::ClearTextBoxes(form);
  // Set last, so the mark outlasts the clearing.
  form.SetText("Text9", entry::BlankMark);
}

}  // namespace zanbar::sections::two
