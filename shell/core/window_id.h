#pragma once

#include <string_view>

namespace zanbar::shell {

// The main window's child windows.
enum class WindowId {
  frmnew,
  frmone,
  frmone2,
  frmtwo,
  frmtr,
  frmshbka,
  Frmback,
  frmlabel,
  frmgb,
  frmset,
  frmhelp,
  frmtd,
  frmshow2,
};

std::string_view WindowName(WindowId window);

}  // namespace zanbar::shell
