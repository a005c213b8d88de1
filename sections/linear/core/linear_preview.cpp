// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_preview.h"

namespace zanbar::sections::linear {

// Compares texts, not numbers: 2, 3, 8 give 2س+(3)=8, while "1.0" stays written out. With a "1",
// even a "0" for b stays: س+(0)=5.
std::string Preview(std::string_view a, std::string_view b, std::string_view c) {
  std::string text;
  if (a == "1") {
    text.append("س+(").append(b).append(")=");
  } else if (b == "0") {
    text.append(a).append("س=");
  } else {
    text.append(a).append("س+(").append(b).append(")=");
  }
  return text.append(c);
}

}  // namespace zanbar::sections::linear
