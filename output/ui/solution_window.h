// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string>
#include <string_view>

#include "entry/ui/window_design.h"

class QTextEdit;

namespace zanbar::output::ui {

// The client area of frmgb: the locked box Text4 holding the algebraic solution. The text
// is kept exactly as given (lines separated by CR LF) and shown with each line centred.
class SolutionWindow : public QWidget {
 public:
  // Shown with its numbers in reading order, in the chosen digits; the text kept is the one
  // given, which the exports write.
  explicit SolutionWindow(QWidget* parent = nullptr);

  // Replaces the whole text.
  void SetText(std::string_view text);
  std::string Text() const;

  // The window's height that shows the whole text at its width without scrolling.
  int WholeTextHeight() const;

  // Caption, client size and place of frmgb, for the main window's frame around it.
  static const entry::ui::WindowDesign& Design();
  // The object name of the box holding the text.
  static constexpr const char* kSolutionBox = "Text4";

 protected:
  // The box fills the window inside its margins, whatever size the window is given.
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTextEdit* solutionBox_;
  std::string text_;
};

}  // namespace zanbar::output::ui
