// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

#include "entry/ui/window_design.h"

namespace zanbar::shell::ui {

// The about window frmshow2: the about picture with the title, version and credits, the
// small logo, the maker's address (a click opens the maker's page; no label when none is set)
// and the contact lines.
class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindow(const QUrl& makerPage, QWidget* parent = nullptr);
  // Placed near the top, centred across the screen.
  static entry::ui::WindowDesign Design(int screenWidthTwips);

 signals:
  void MakerPageRequested();
};

}  // namespace zanbar::shell::ui
