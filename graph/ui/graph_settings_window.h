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
  // Beside other windows it may be made shorter, down to this height in pixels: its OK button
  // keeps its place above the bottom edge and comes up towards the colour's frame.
  static int SmallestHeight();

 signals:
  // `Command2` "موافق" (OK): the window asks to be unloaded.
  void CloseRequested();

 private:
  void ChooseColour();
  void resizeEvent(QResizeEvent* event) override;

  std::function<SheetPort&()> sheet_;
  QWidget* ok_;
  QColor current_{0, 0, 0};  // the colour last chosen here, where the dialog starts
};

}  // namespace zanbar::graph::ui
