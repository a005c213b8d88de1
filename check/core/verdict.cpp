// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/verdict.h"

namespace zanbar::check {

std::string_view MarkSymbol(Mark mark) {
  switch (mark) {
    case Mark::Correct:
      return "✓";
    case Mark::Rounded:
      return "≈";
    case Mark::Remark:
      return "–";
    default:
      return "✗";
  }
}

}  // namespace zanbar::check
