#include "sections/common/core/entry_form.h"

namespace zanbar::sections {

void ApplyCommandWrites(Host& host, const entry::CommandWrites& writes) {
  for (const auto& write : writes) host.SetCommand(write.item, write.enabled);
}

}  // namespace zanbar::sections
