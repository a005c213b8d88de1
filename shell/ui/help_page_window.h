// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace zanbar::shell::ui {

// The help page inside the program, for a desktop where no browser takes it: right to left,
// its links within the page followed, a link out handed to the desktop. Escape closes it.
class HelpPageWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpPageWindow(QWidget* parent = nullptr);

  // Shows the page at the path, from its top.
  void ShowPage(const QString& path);
  QTextBrowser& Page() { return *page_; }

 private:
  QTextBrowser* page_;
};

}  // namespace zanbar::shell::ui
