// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/help_page_window.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zanbar::shell::ui {

// Wraps a text browser in a top-level window, which its parent still owns. Closing it only hides
// it, so the owner can call ShowPage and show it again.
HelpPageWindow::HelpPageWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), page_(new QTextBrowser(this)) {
  setObjectName("helpPage");
  setWindowTitle(QString::fromUtf8("مساعدة"));
  setLayoutDirection(Qt::RightToLeft);
  page_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page_);
  // A page's width for reading, and no taller than the screen leaves room for.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // With 1366 × 728 pixels available this gives 820 × 668: the width stays at its limit and the
  // height gives way.
  resize(std::min(820, screen.width() - 40), std::min(900, screen.height() - 60));
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
}

void HelpPageWindow::ShowPage(const QString& path) {
  page_->setSource(QUrl::fromLocalFile(path));
  // Brings the view back to the top if the reader had scrolled down.
  page_->moveCursor(QTextCursor::Start);
}

}  // namespace zanbar::shell::ui
