// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "entry/ui/window_design.h"
#include "sections/section_table.h"
#include "shell/core/window_id.h"

namespace zanbar::shell::ui {

// The section chooser: one button for each section, in two frames, and under them the
// practice's button and the help page's, for a pupil who starts here.
class ChooserWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ChooserWindow(QWidget* parent = nullptr);
  static entry::ui::WindowDesign Design(int screenWidthTwips);

 signals:
  void Chosen(const zanbar::sections::Section* section);
  void HelpRequested();
  void PracticeRequested();
};

}  // namespace zanbar::shell::ui
