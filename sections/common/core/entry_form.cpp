// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/core/entry_form.h"

namespace zanbar::sections {

// Passes command changes to the host and routes button clicks: picture and check buttons are
// recognised by their design entry and served by the host, while other names go to the form's own
// Click.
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
  // The picture test comes first, so a control with both marks would only show its picture. A null
  // control skips both tests and its name still reaches the form.
  if (control && control->picture != entry::PictureWindow::None) {
    ports.host.ShowPicture(control->picture, control->pictureFile);
    return true;
  }
  if (control && control->opensCheck) {
    ports.host.ShowCheckWindow();
    return true;
  }
  return form.Click(port, button, ports);
}

}  // namespace zanbar::sections
