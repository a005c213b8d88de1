// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/intro_window.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "entry/core/messages.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/skin.h"
#include "shell/ui/intro_picture.h"

namespace zanbar::shell::ui {

using entry::ui::Px;
using entry::ui::ToQt;

// Builds a fixed-size dialog round the ready-made picture and reports to its owner by signals. OK
// emits Accepted and then closes the dialog, while cancel, Escape and the title bar's close button
// reject it without that signal. The first paint queues Shown.
IntroWindow::IntroWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("frmshow");
  setWindowTitle(ToQt(entry::ApplicationTitle));
  setLayoutDirection(Qt::RightToLeft);
  setFixedSize(Px(6210), Px(4170));
  auto* picture = new QLabel(this);
  picture->setObjectName("Picture1");
  picture->setGeometry(Px(120), Px(120), Px(6015), Px(3375));
  picture->setAlignment(Qt::AlignCenter);
  picture->setPixmap(QPixmap::fromImage(IntroPicture()));
  auto* okButton = new QPushButton(QString::fromUtf8("موافق"), this);
  okButton->setObjectName("Command1");
  okButton->setGeometry(Px(4440), Px(3720), Px(1455), Px(375));
  okButton->setDefault(true);
  auto* cancelButton = new QPushButton(QString::fromUtf8("الغاء الامر"), this);
  cancelButton->setObjectName("Command2");
  cancelButton->setGeometry(Px(360), Px(3720), Px(1455), Px(375));
  // Accepted is separate from QDialog's own accepted signal, which accept() emits. A directly
  // connected receiver finishes before the dialog closes.
  connect(okButton, &QPushButton::clicked, this, [this] {
    emit Accepted();
    accept();
  });
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Centred on the screen.
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    // The screen's origin counts when there are several: on one 1920 wide that starts at x 1920, a
    // dialog 414 wide goes to 1920 + 753 = 2673.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  entry::ui::ApplySkin(this);
}

void IntroWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (painted_) return;
  // Set before the timer is queued, so later repaints cannot emit Shown again.
  painted_ = true;
  // After this paint reaches the screen.
  QTimer::singleShot(0, this, &IntroWindow::Shown);
}

}  // namespace zanbar::shell::ui
