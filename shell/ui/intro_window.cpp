// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/intro_window.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "entry/core/messages.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/skin.h"

namespace zanbar::shell::ui {
namespace {

using entry::ui::Px;
using entry::ui::ToQt;

QFont SymbolFont() { return QFont("DejaVu Sans", 22); }
QFont TitleFont() { return QFont("Traditional Arabic", 28, QFont::Bold); }
QFont SubtitleFont() { return QFont("Traditional Arabic", 14); }
const QRect TitleArea(0, 50, 400, 90);
const QRect SubtitleArea(0, 155, 400, 50);
QString Subtitle() { return QString::fromUtf8("المعادلات خطوة بخطوة، جبريا وبيانيا"); }

// The introductory picture, 400 × 223: the title over a night-blue sky of symbols.
QPixmap IntroPicture() {
  const IntroPictureLayout layout = LayOutIntroPicture();
  QPixmap picture(400, 223);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 223);
  sky.setColorAt(0, QColor(18, 32, 84));
  sky.setColorAt(1, QColor(64, 24, 96));
  painter.fillRect(picture.rect(), sky);
  painter.setPen(QColor(255, 255, 255, 60));
  painter.setFont(SymbolFont());
  for (const auto& symbol : layout.symbols) painter.drawText(symbol.baseline, symbol.text);
  painter.setPen(QPen(QColor(250, 200, 80), 2));
  painter.drawLine(layout.line.left(), layout.line.center().y(), layout.line.right(),
                   layout.line.center().y());
  painter.setFont(TitleFont());
  painter.setPen(QColor(255, 230, 150));
  painter.drawText(TitleArea, Qt::AlignCenter, ToQt(entry::ApplicationTitle));
  painter.setFont(SubtitleFont());
  painter.setPen(Qt::white);
  painter.drawText(SubtitleArea, Qt::AlignCenter, Subtitle());
  return picture;
}

}  // namespace

IntroPictureLayout LayOutIntroPicture() {
  IntroPictureLayout layout;
  layout.title = QFontMetrics(TitleFont())
                     .boundingRect(TitleArea, Qt::AlignCenter, ToQt(entry::ApplicationTitle));
  layout.line = QRect(40, 149, 321, 3);
  layout.subtitle =
      QFontMetrics(SubtitleFont()).boundingRect(SubtitleArea, Qt::AlignCenter, Subtitle());
  // In the margins round the texts: along the top, down both sides and in the lower corners.
  const std::pair<const char*, QPoint> symbols[] = {
      {"x²", {18, 42}},  {"+", {120, 38}}, {"=", {30, 110}}, {"√", {350, 100}}, {"÷", {220, 40}},
      {"×", {365, 185}}, {"y", {40, 180}}, {"π", {300, 42}}, {"−", {24, 214}},  {"∑", {330, 40}},
  };
  const QFontMetrics metrics(SymbolFont());
  for (const auto& [text, baseline] : symbols) {
    const QString mark = QString::fromUtf8(text);
    layout.symbols.push_back(
        {mark, baseline, metrics.tightBoundingRect(mark).translated(baseline)});
  }
  return layout;
}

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
  auto* okButton = new QPushButton(QString::fromUtf8("موافق"), this);
  okButton->setObjectName("Command1");
  okButton->setGeometry(Px(4440), Px(3720), Px(1455), Px(375));
  okButton->setDefault(true);
  auto* cancelButton = new QPushButton(QString::fromUtf8("الغاء الامر"), this);
  cancelButton->setObjectName("Command2");
  cancelButton->setGeometry(Px(360), Px(3720), Px(1455), Px(375));
  connect(okButton, &QPushButton::clicked, this, [this] {
    emit Accepted();
    accept();
  });
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Centred on the screen.
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  entry::ui::ApplySkin(this);
}

void IntroWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (painted_) return;
  painted_ = true;
  // After this paint reaches the screen.
  QTimer::singleShot(0, this, &IntroWindow::Shown);
}

}  // namespace zanbar::shell::ui
