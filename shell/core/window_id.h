#pragma once

#include <string_view>

namespace zanbar::shell {

// The main window's child windows.
enum class WindowId {
  ChooserWindow,
  LinearWindow,
  Linear2Window,
  SystemWindow,
  QuadraticWindow,
  PairWindow,
  SheetWindow,
  StripWindow,
  SolutionWindow,
  GraphSettingsWindow,
  QuickHelpWindow,
  ExercisesWindow,
  AboutWindow,
  CheckWindow,
};

std::string_view WindowName(WindowId window);

}  // namespace zanbar::shell
