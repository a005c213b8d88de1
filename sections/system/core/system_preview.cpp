// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_preview.h"

namespace zanbar::sections::system {

// The texts are never parsed, so three empty boxes give "س+()ص=" and "-3" needs no sign handling.
std::string Preview(std::string_view a, std::string_view b, std::string_view c) {
  std::string text(a);
  return text.append("س+(").append(b).append(")ص=").append(c);
}

}  // namespace zanbar::sections::system
