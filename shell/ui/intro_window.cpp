#include "shell/ui/intro_window.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "entry/core/messages.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/skin.h"

namespace zanbar::shell::ui {
namespace {

using entry::ui::Px;
using entry::ui::ToQt;

// The introductory picture, 400 × 223: the title over a night-blue sky of symbols.
QPixmap IntroPicture() {
  QPixmap picture(400, 223);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 223);
  sky.setColorAt(0, QColor(18, 32, 84));
  sky.setColorAt(1, QColor(64, 24, 96));
  painter.fillRect(picture.rect(), sky);
  painter.setPen(QColor(255, 255, 255, 60));
  QFont symbols("DejaVu Sans", 22);
  painter.setFont(symbols);
  const char* marks[] = {"x²", "+", "=", "√", "÷", "×", "y", "π", "−", "∑"};
  for (int i = 0; i < 10; ++i)
    painter.drawText(QPointF(20 + (i * 37) % 370, 40 + (i * 53) % 170), marks[i]);
  painter.setPen(QPen(QColor(250, 200, 80), 2));
  painter.drawLine(40, 150, 360, 150);
  QFont title("Traditional Arabic", 28, QFont::Bold);
  painter.setFont(title);
  painter.setPen(QColor(255, 230, 150));
  painter.drawText(QRect(0, 50, 400, 90), Qt::AlignCenter, ToQt(entry::ApplicationTitle));
  QFont subtitle("Traditional Arabic", 14);
  painter.setFont(subtitle);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 155, 400, 50), Qt::AlignCenter,
                   QString::fromUtf8("المعادلات خطوة بخطوة، جبريا وبيانيا"));
  return picture;
}

}  // namespace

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
  picture->setPixmap(IntroPicture());
  auto* ok = new QPushButton(QString::fromUtf8("موافق"), this);
  ok->setObjectName("Command1");
  ok->setGeometry(Px(4440), Px(3720), Px(1455), Px(375));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QString::fromUtf8("الغاء الامر"), this);
  cancel->setObjectName("Command2");
  cancel->setGeometry(Px(360), Px(3720), Px(1455), Px(375));
  connect(ok, &QPushButton::clicked, this, [this] {
    emit Accepted();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Centred on the screen.
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  entry::ui::ApplySkin(this);
}

}  // namespace zanbar::shell::ui
