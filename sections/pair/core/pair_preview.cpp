// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pair/core/pair_preview.h"

namespace zanbar::sections::pair {

// Joins the texts without parsing them, so two empty boxes still give "\n(،)".
std::string Preview(std::string_view x, std::string_view y) {
  std::string text = "\n(";
  return text.append(x).append("،").append(y).append(")");
}

}  // namespace zanbar::sections::pair
