// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/core/entry_form.h"

#include "graph/core/clipped_sheet.h"

namespace zanbar::sections {

// Routes an entry window's button clicks and passes its command flags to the host. ClickButton
// looks the button up in the form's design: picture and check buttons end at the host, and other
// names go on to the form's own Click.
void ApplyCommandWrites(Host& host, const entry::CommandWrites& writes) {
  for (const auto& write : writes) host.SetCommand(write.item, write.enabled);
}

entry::CommandWrites GraphSectionCommands() {
  using entry::CommandItem;
  return {
      {CommandItem::GraphSettings, true},   {CommandItem::SaveGraph, true},
      {CommandItem::SaveText, true},        {CommandItem::ClearSheet, true},
      {CommandItem::SaveGraphButton, true}, {CommandItem::SaveTextButton, true},
      {CommandItem::ReportButton, true},    {CommandItem::ClearSheetButton, true},
      {CommandItem::HelpButton, true},      {CommandItem::WebsiteButton, true},
      {CommandItem::Report, true},
  };
}

bool ClickButton(EntryForm& form, entry::FormPort& port, std::string_view button, Ports& ports) {
  const auto* control = entry::FindControl(form.Design(), button);
  // The picture is tested first, so a control with both a picture and a check only shows its
  // picture. A name without a control falls through to the form.
  if (control && control->picture != entry::PictureWindow::None) {
    ports.host.ShowPicture(control->picture, control->pictureFile);
    return true;
  }
  if (control && control->opensCheck) {
    ports.host.ShowCheckWindow();
    return true;
  }
  // Whatever a handler computes, the sheet behind it is given finite coordinates only.
  graph::ClippedSheet clipped(ports.sheet);
  // Only the sheet is swapped. The wrapper dies when this call returns, so a handler must not keep
  // a reference to it.
  Ports clippedPorts{ports.messages, clipped, ports.solution, ports.host};
  return form.Click(port, button, clippedPorts);
}

}  // namespace zanbar::sections
