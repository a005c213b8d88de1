#include "sections/common/core/entry_form.h"

namespace zanbar::sections {

void ApplyCommandWrites(Host& host, const entry::CommandWrites& writes) {
  for (const auto& write : writes) host.SetCommand(write.item, write.enabled);
}

entry::CommandWrites GraphSectionCommands() {
  using entry::CommandItem;
  return {
      {CommandItem::mnusetb, true},     {CommandItem::mnuimage, true},
      {CommandItem::mnusavetext, true}, {CommandItem::mnucls, true},
      {CommandItem::ButtonCopy1, true}, {CommandItem::ButtonCopy2, true},
      {CommandItem::ButtonList, true},  {CommandItem::ButtonCls, true},
      {CommandItem::ButtonHelp, true},  {CommandItem::ButtonZanbar, true},
      {CommandItem::list, true},
  };
}

}  // namespace zanbar::sections
