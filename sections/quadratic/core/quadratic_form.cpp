// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_form.h"

#include "entry/core/number_text.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_graph.h"
#include "sections/quadratic/core/quadratic_preview.h"
#include "sections/quadratic/core/quadratic_solution.h"

namespace zanbar::sections::quadratic {

using entry::CommandItem;

// Turns the events of the quadratic entry window into work on its boxes and ports. Loading sends
// the command states to the host, typing in a coefficient box rebuilds the preview, and a click
// goes to the graph, the solution or the clearing of the boxes. The form keeps no state of its
// own: each event reads the texts it needs from the form port.
entry::CommandWrites LoadCommandWrites() {
  return {
      {CommandItem::GraphSettings, true},    {CommandItem::SaveGraph, true},
      {CommandItem::SaveText, true},         {CommandItem::ClearSheet, true},
      {CommandItem::Report, true},           {CommandItem::SaveGraphButton, true},
      {CommandItem::SaveTextButton, true},   {CommandItem::ReportButton, true},
      {CommandItem::ClearSheetButton, true}, {CommandItem::HelpButton, true},
      {CommandItem::WebsiteButton, true},
  };
}

const entry::FormDesign& QuadraticForm::Design() const { return EntryDesign(); }

void QuadraticForm::Load(entry::FormPort&, Ports& ports) {
  ApplyCommandWrites(ports.host, LoadCommandWrites());
}

void QuadraticForm::TextChanged(entry::FormPort& form, std::string_view box) {
  if (box != kCoefficientA && box != kCoefficientB && box != kCoefficientC) return;
  // With a "1" and b "0", typing in c keeps the x term as "(0)س", while typing in a or b drops it.
  const auto rule = box == kCoefficientC ? PreviewOneAFirst : PreviewZeroBFirst;
  form.SetText(kPreviewBox,
               rule(form.Text(kCoefficientA), form.Text(kCoefficientB), form.Text(kCoefficientC)));
}

// False comes only from DrawGraph or Solve; clearing, or a button not named here, gives true.
bool QuadraticForm::Click(entry::FormPort& form, std::string_view button, Ports& ports) {
  if (button == kGraphButton) return DrawGraph(form, ports);
  if (button == kSolveButton) return Solve(form, ports);
  if (button == kClearButton) ClearBoxes(form);
  return true;
}

void QuadraticForm::ClearBoxes(entry::FormPort& form) {
  entry::ClearTextBoxes(form);
  // Comes after the general clearing, so the result box ends with the blank mark whatever that
  // left in it.
  form.SetText(kResultBox, entry::BlankMark);
}

}  // namespace zanbar::sections::quadratic
