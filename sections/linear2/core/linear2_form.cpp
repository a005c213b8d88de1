// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_form.h"

#include "entry/core/key_chords.h"
#include "sections/linear2/core/linear2_design.h"
#include "sections/linear2/core/linear2_graph.h"
#include "sections/linear2/core/linear2_preview.h"
#include "sections/linear2/core/linear2_solution.h"

namespace zanbar::sections::linear2 {

// Routes the window's events to the drawing, solving and preview functions, keeping no state of
// its own: each handler works through the form and ports it receives. Load sets the starting
// state, and edits to a coefficient rebuild the preview.
entry::CommandWrites LoadCommandWrites() { return GraphSectionCommands(); }

const entry::FormDesign& Linear2Form::Design() const { return EntryDesign(); }

void Linear2Form::Load(entry::FormPort& form, Ports& ports) {
  // The projections need a graphical solution first.
  form.SetEnabled(kProjectionsButton, false);
  ApplyCommandWrites(ports.host, LoadCommandWrites());
}

void Linear2Form::TextChanged(entry::FormPort& form, std::string_view box) {
  // The preview and assumed-x boxes stop here, so writing the preview below cannot set off another
  // rebuild.
  if (box != kCoefficientA && box != kCoefficientB && box != kCoefficientC) return;
  entry::SendKeyChords();
  form.SetText(kPreviewBox, Preview(form.Text(kCoefficientA), form.Text(kCoefficientB),
                                    form.Text(kCoefficientC)));
}

bool Linear2Form::Click(entry::FormPort& form, std::string_view button, Ports& ports) {
  if (button == kGraphButton) return DrawGraph(form, ports);
  if (button == kProjectionsButton) return DrawProjections(form, ports);
  if (button == kSolveButton) return Solve(form, ports);
  // Clearing has no failing outcome, so it falls through to true, as does a button not handled
  // here.
  if (button == kClearButton) entry::ClearTextBoxes(form);
  return true;
}

bool Linear2Form::AcceptKey(entry::FormPort&, std::string_view box, char32_t) {
  // The key itself is accepted in every box.
  if (box == kCoefficientC) entry::SendKeyChord(entry::KeyChord::CtrlShift);
  return true;
}

}  // namespace zanbar::sections::linear2
