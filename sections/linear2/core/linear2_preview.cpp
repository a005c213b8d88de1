// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_preview.h"

namespace zanbar::sections::linear2 {

// Joins the three raw texts without parsing them, so " 0" or "0.0" keeps its term and a negative b
// stays inside its parentheses.
std::string Preview(std::string_view a, std::string_view b, std::string_view c) {
  std::string text;
  if (a == "0") {
    text.append(b).append("ص=");
  } else if (b == "0") {
    text.append(a).append("س=");
  } else {
    text.append(a).append("س+(").append(b).append(")ص=");
  }
  return text.append(c);
}

}  // namespace zanbar::sections::linear2
