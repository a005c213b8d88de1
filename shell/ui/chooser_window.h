#pragma once

#include <QWidget>

#include "entry/ui/window_design.h"
#include "shell/core/switch_table.h"

namespace zanbar::shell::ui {

// The section chooser: one button for each section, in two frames.
class ChooserWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ChooserWindow(QWidget* parent = nullptr);
  static entry::ui::WindowDesign Design(int screenWidthTwips);

 signals:
  void Chosen(const zanbar::shell::SectionRow* section);
};

}  // namespace zanbar::shell::ui
