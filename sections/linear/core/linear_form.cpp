// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_form.h"

#include "entry/core/key_chords.h"
#include "sections/linear/core/linear_design.h"
#include "sections/linear/core/linear_preview.h"
#include "sections/linear/core/linear_solution.h"

namespace zanbar::sections::linear {

using entry::CommandItem;

// Connects the one-unknown window's events to the section's code: loading sets the host's
// commands, a change in a coefficient box rebuilds the preview from all three boxes, and a button
// click solves or clears. LoadCommandWrites also serves LinearSection as both its chooser and its
// menu writes, so a change to this table reaches all three uses.
entry::CommandWrites LoadCommandWrites() {
  return {
      {CommandItem::GraphSettings, false}, {CommandItem::SaveGraph, false},
      {CommandItem::ClearSheet, false},    {CommandItem::Report, false},
      {CommandItem::SaveText, true},       {CommandItem::SaveGraphButton, false},
      {CommandItem::ReportButton, false},  {CommandItem::ClearSheetButton, false},
      {CommandItem::SaveTextButton, true}, {CommandItem::HelpButton, true},
      {CommandItem::WebsiteButton, true},
  };
}

const entry::FormDesign& LinearForm::Design() const { return EntryDesign(); }

void LinearForm::Load(entry::FormPort&, Ports& ports) {
  ApplyCommandWrites(ports.host, LoadCommandWrites());
}

void LinearForm::TextChanged(entry::FormPort& form, std::string_view box) {
  // Writing the preview brings EntryWindow back here with the preview's own name; this test ends
  // that second call.
  if (box != kCoefficientA && box != kCoefficientB && box != kCoefficientC) return;
  entry::SendKeyChords();
  form.SetText(kPreviewBox, Preview(form.Text(kCoefficientA), form.Text(kCoefficientB),
                                    form.Text(kCoefficientC)));
}

bool LinearForm::Click(entry::FormPort& form, std::string_view button, Ports& ports) {
  // False comes only from Solve, when it refuses the input.
  if (button == kSolveButton) return Solve(form, ports);
  if (button == kClearButton) entry::ClearTextBoxes(form);
  return true;
}

}  // namespace zanbar::sections::linear
