// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "entry/ui/window_design.h"

class QLabel;

namespace zanbar::graph::ui {

// The strip `frmlabel` along the top of the main window: the general form of the current
// equation (`Label1`) and the pointer readout over the sheet (`Label2`).
class StripWindow : public QWidget {
  Q_OBJECT

 public:
  explicit StripWindow(QWidget* parent = nullptr);

  static const entry::ui::WindowDesign& Design();

  void SetGeneralForm(std::string_view text);
  void SetReadout(std::string_view text);
  QString GeneralForm() const;
  QString Readout() const;

 private:
  void ShowTexts();

  QLabel* generalForm_;
  QLabel* readout_;
  // The texts as given; the labels show them with their numbers in reading order.
  std::string generalFormText_;
  std::string readoutText_;
};

}  // namespace zanbar::graph::ui
