// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

#include "entry/ui/window_design.h"
#include "graph/core/sheet_port.h"

namespace zanbar::graph::ui {

// The graph settings window `frmset`: chooses the colour of the sheet's pen.
class GraphSettingsWindow : public QWidget {
  Q_OBJECT

 public:
  // sheet gives the graph sheet, loading it when it is not loaded.
  explicit GraphSettingsWindow(std::function<SheetPort&()> sheet, QWidget* parent = nullptr);

  static const entry::ui::WindowDesign& Design();

 signals:
  // `Command2` "موافق" (OK): the window asks to be unloaded.
  void CloseRequested();

 private:
  void ChooseColour();

  std::function<SheetPort&()> sheet_;
  QColor current_{0, 0, 0};  // the colour last chosen here, where the dialog starts
};

}  // namespace zanbar::graph::ui
