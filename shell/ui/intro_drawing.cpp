// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/intro_drawing.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <utility>

#include "entry/core/messages.h"
#include "entry/ui/qt_text.h"
#include "shell/ui/intro_picture.h"

namespace zanbar::shell::ui {
namespace {

using entry::ui::ToQt;

// Measures and paints the introductory picture from one set of fonts and areas. DrawIntroPicture
// calls LayOutIntroPicture first and takes the symbols and the gold line from its result, but
// draws the two texts afresh with the same font, area and alignment that were measured, so a
// change must reach both. Font metrics need a running QGuiApplication.
QFont SymbolFont() { return QFont("DejaVu Sans", 22); }
QFont TitleFont() { return QFont("Traditional Arabic", 28, QFont::Bold); }
QFont SubtitleFont() { return QFont("Traditional Arabic", 14); }
// Both areas span the full 400 pixels, so centring in them centres on the picture. The title's
// ends at y 139 and the subtitle's starts at 155, with the line between.
const QRect TitleArea(0, 50, 400, 90);
const QRect SubtitleArea(0, 155, 400, 50);
QString Subtitle() { return QString::fromUtf8("المعادلات خطوة بخطوة، جبريا وبيانيا"); }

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
    // The tight rectangle is relative to the baseline origin, so a top of −14 with the baseline at
    // y 38 becomes 24 in the picture.
    layout.symbols.push_back(
        {mark, baseline, metrics.tightBoundingRect(mark).translated(baseline)});
  }
  return layout;
}

QImage DrawIntroPicture() {
  const IntroPictureLayout layout = LayOutIntroPicture();
  QImage picture(IntroPictureWidth, IntroPictureHeight, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, IntroPictureHeight);
  sky.setColorAt(0, QColor(18, 32, 84));
  sky.setColorAt(1, QColor(64, 24, 96));
  // A new QImage holds undefined pixels, so the sky must cover all of it first.
  painter.fillRect(picture.rect(), sky);
  painter.setPen(QColor(255, 255, 255, 60));
  painter.setFont(SymbolFont());
  for (const auto& symbol : layout.symbols) painter.drawText(symbol.baseline, symbol.text);
  painter.setPen(QPen(QColor(250, 200, 80), 2));
  // QRect::right() is left + width − 1, so the line runs from 40 to 360, at y 150.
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

}  // namespace zanbar::shell::ui
