#include "shell/core/command_state.h"

namespace zanbar::shell {

using entry::CommandItem;

const entry::CommandWrites& MainWindowLoadWrites() {
  static const entry::CommandWrites writes = {
      {CommandItem::mnuaksam, false},    {CommandItem::mnutnsek, false},
      {CommandItem::mnuimage, false},    {CommandItem::mnuhelp, false},
      {CommandItem::mnuthrir, false},    {CommandItem::ButtonCopy1, false},
      {CommandItem::ButtonCopy2, false}, {CommandItem::ButtonList, false},
      {CommandItem::ButtonCls, false},   {CommandItem::ButtonHelp, false},
      {CommandItem::ButtonZanbar, false},
  };
  return writes;
}

}  // namespace zanbar::shell
