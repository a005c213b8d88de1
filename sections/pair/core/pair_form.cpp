// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pair/core/pair_form.h"

#include "entry/core/key_chords.h"
#include "entry/core/number_text.h"
#include "sections/pair/core/pair_design.h"
#include "sections/pair/core/pair_graph.h"
#include "sections/pair/core/pair_key_filter.h"
#include "sections/pair/core/pair_preview.h"

namespace zanbar::sections::pair {

using entry::CommandItem;

// Runs the ordered-pair window. Opening it switches the text and report commands off, each edit of
// a coordinate box rebuilds the preview from both boxes, and the plot button passes the form to
// PlotPoint, whose result Click returns. Load applies the five writes below, and Unload switches
// back on the four that are off here.
entry::CommandWrites LoadCommandWrites() {
  return {
      {CommandItem::ReportButton, false},   {CommandItem::SaveGraphButton, true},
      {CommandItem::SaveTextButton, false}, {CommandItem::Report, false},
      {CommandItem::SaveText, false},
  };
}

const entry::FormDesign& PairForm::Design() const { return EntryDesign(); }

void PairForm::Load(entry::FormPort& form, Ports& ports) {
  entry::SendKeyChords();
  form.SetText(kPreviewBox, entry::BlankMark);
  ApplyCommandWrites(ports.host, LoadCommandWrites());
}

void PairForm::Unload(Ports& ports) {
  ports.host.SetCommand(CommandItem::ReportButton, true);
  ports.host.UnloadPictureWindows();
  ports.host.SetCommand(CommandItem::Report, true);
  ports.host.SetCommand(CommandItem::SaveText, true);
  ports.host.SetCommand(CommandItem::SaveTextButton, true);
}

void PairForm::TextChanged(entry::FormPort& form, std::string_view box) {
  // Writing the preview below can itself arrive here as a change of Text6; returning for that box
  // stops the handler from calling itself again.
  if (box != kCoordinateX && box != kCoordinateY) return;
  entry::SendKeyChords();
  form.SetText(kPreviewBox, Preview(form.Text(kCoordinateX), form.Text(kCoordinateY)));
}

bool PairForm::Click(entry::FormPort& form, std::string_view button, Ports& ports) {
  if (button == kPlotButton) return PlotPoint(form, ports);
  // Emptying a coordinate box rewrites the preview, so a first clear leaves "(،)" there and a
  // second one empties it.
  if (button == kClearButton) entry::ClearTextBoxes(form);
  return true;
}

bool PairForm::AcceptKey(entry::FormPort&, std::string_view box, char32_t key) {
  if (box != kCoordinateX && box != kCoordinateY) return true;
  return PassesValueFilter(key);
}

}  // namespace zanbar::sections::pair
