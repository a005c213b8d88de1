// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_form.h"

#include "entry/core/number_text.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_graph.h"
#include "sections/system/core/system_preview.h"
#include "sections/system/core/system_solution.h"

namespace zanbar::sections::system {

using entry::LeadingNumber;

entry::CommandWrites LoadCommandWrites() { return GraphSectionCommands(); }

const entry::FormDesign& SystemForm::Design() const { return EntryDesign(); }

// DrawGraph enables the button once each equation has a non-zero x or y coefficient.
// DrawProjections disables it again even when it refuses to draw, so another projection needs
// another graph.
void SystemForm::Load(entry::FormPort& form, Ports& ports) {
  // The projections need a graphical solution first.
  form.SetEnabled(kProjectionsButton, false);
  ApplyCommandWrites(ports.host, LoadCommandWrites());
}

// A box belongs to one equation at most, so an edit in Text4 refreshes a2, b2, c2 and Text8 and
// leaves the first equation alone. The preview and solution boxes match neither test.
void SystemForm::TextChanged(entry::FormPort& form, std::string_view box) {
  if (box == kCoefficientA1 || box == kCoefficientB1 || box == kCoefficientC1)
    FirstEquationChanged(form);
  if (box == kCoefficientA2 || box == kCoefficientB2 || box == kCoefficientC2)
    SecondEquationChanged(form);
}

// The coefficients follow every edit leniently, so the projections see the system as typed.
void SystemForm::FirstEquationChanged(entry::FormPort& form) {
  const auto a = form.Text(kCoefficientA1), b = form.Text(kCoefficientB1),
             c = form.Text(kCoefficientC1);
  // Only the coefficients change here; the numerators and denominators kept for the meeting point
  // stay as they were.
  state_.a1 = LeadingNumber(a);
  state_.b1 = LeadingNumber(b);
  state_.c1 = LeadingNumber(c);
  form.SetText(kFirstPreviewBox, Preview(a, b, c));
}

void SystemForm::SecondEquationChanged(entry::FormPort& form) {
  const auto a = form.Text(kCoefficientA2), b = form.Text(kCoefficientB2),
             c = form.Text(kCoefficientC2);
  state_.a2 = LeadingNumber(a);
  state_.b2 = LeadingNumber(b);
  state_.c2 = LeadingNumber(c);
  form.SetText(kSecondPreviewBox, Preview(a, b, c));
}

// False comes only from a handler, as when DrawGraph finds a1 and b1 both 0; clearing and unknown
// button names give true.
bool SystemForm::Click(entry::FormPort& form, std::string_view button, Ports& ports) {
  if (button == kGraphButton) return DrawGraph(form, state_, ports);
  if (button == kSolveButton) return Solve(form, state_, ports);
  if (button == kProjectionsButton) return DrawProjections(form, state_, ports);
  if (button == kClearButton) ClearBoxes(form);
  return true;
}

void SystemForm::ClearBoxes(entry::FormPort& form) {
  entry::ClearTextBoxes(form);
  // Written after the clearing, so the mark is what the box ends up with.
  form.SetText(kSolutionSetBox, entry::BlankMark);
}

}  // namespace zanbar::sections::system
