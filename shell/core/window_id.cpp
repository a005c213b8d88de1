#include "shell/core/window_id.h"

#include <array>

namespace zanbar::shell {

std::string_view WindowName(WindowId window) {
  static constexpr std::array<std::string_view, 14> names = {
      "frmnew",   "frmone", "frmone2", "frmtwo",  "frmtr", "frmshbka", "Frmback",
      "frmlabel", "frmgb",  "frmset",  "frmhelp", "frmtd", "frmshow2", "frmcheck"};
  return names[static_cast<size_t>(window)];
}

}  // namespace zanbar::shell
