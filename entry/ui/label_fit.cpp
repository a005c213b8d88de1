// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/label_fit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>

namespace zanbar::entry::ui {
namespace {

// What a label was given before it was first fitted, so that a new text starts again from there.
constexpr char kDesignFont[] = "designFont";
constexpr char kDesignMargins[] = "designMargins";

// Smallest share of the designed point size a caption may shrink to.
constexpr double kSmallestShare = 0.7;

// Pixels a label's text keeps off its window's left and right edges, so it never touches the
// window's border.
constexpr int kWindowEdge = 8;

// A box or a button overlapping the label is cut off the side where it takes less away.
void CutOverlap(QRect& room, const QRect& other) {
  const QRect overlap = room & other;
  if (overlap.isEmpty()) return;
  const double acrossShare = double(overlap.width()) / room.width();
  const double downShare = double(overlap.height()) / room.height();
  if (acrossShare <= downShare) {
    if (overlap.right() >= room.right()) {
      room.setRight(overlap.left() - 1);
    } else if (overlap.left() <= room.left()) {
      room.setLeft(overlap.right() + 1);
    }
  } else if (overlap.bottom() >= room.bottom()) {
    room.setBottom(overlap.top() - 1);
  } else if (overlap.top() <= room.top()) {
    room.setTop(overlap.bottom() + 1);
  }
}

// The part of the label its text may use, in the label's coordinates: inside its margins and
// its window, off the window's edges, clear of the boxes and buttons beside it.
QRect Room(const QLabel& label, const QMargins& margins) {
  QRect room = label.rect().marginsRemoved(margins);
  const QWidget* window = label.parentWidget();
  if (!window) return room;
  room &= window->rect().adjusted(kWindowEdge, 0, -kWindowEdge, 0).translated(-label.pos());
  for (const QObject* child : window->children()) {
    const auto* other = qobject_cast<const QWidget*>(child);
    if (other == nullptr || other == &label) continue;
    if (qobject_cast<const QLineEdit*>(other) || qobject_cast<const QAbstractButton*>(other))
      CutOverlap(room, other->geometry().translated(-label.pos()));
  }
  return room;
}

// Where the text's ink lies around its line: beyond its left and right ends and below its
// top, with pixels to spare for smoothing.
struct Ink {
  int before, after, advance;
  double above;  // from the line's top down to the ink's top
  int height;
  double lineHeight;
};

// Measured on the drawn text itself: the fonts' glyph boxes miss the reach of some joined
// Arabic letters.
Ink Measure(const QFont& font, const QString& text, Qt::LayoutDirection direction) {
  const QFontMetricsF metrics(font);
  const int advance = int(std::ceil(metrics.horizontalAdvance(text)));
  const int pad = int(std::ceil(metrics.height()));
  const QRect line(pad, pad, advance, int(std::ceil(metrics.height())));
  QImage picture(line.size() + QSize(2 * pad, 2 * pad), QImage::Format_Grayscale8);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setFont(font);
  // Centred, as the label will draw it, so that a line starting between pixels does so here
  // too.
  painter.setLayoutDirection(direction);
  painter.setPen(Qt::black);
  painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
  painter.end();
  QRect drawn;
  for (int y = 0; y < picture.height(); ++y) {
    const uchar* row = picture.constScanLine(y);
    for (int x = 0; x < picture.width(); ++x)
      if (row[x] != 255) drawn |= QRect(x, y, 1, 1);
  }
  if (drawn.isEmpty()) drawn = QRect(line.topLeft(), QSize(1, 1));
  return {std::max(0, line.left() - drawn.left()) + 1,
          std::max(0, drawn.right() - line.right()) + 1,
          advance,
          double(drawn.top() - line.top() - 1),
          drawn.height() + 2,
          metrics.height()};
}

// How the label sets its line in its contents, rows top to bottom in the label.
struct Placement {
  Qt::Alignment vertical;
  int top, bottom;
};

// The label clips its text to its contents, so the contents must hold the ink, which may sit
// anywhere in the font's line (the hamza of "أ" rises above the ascent). Of the contents that
// fit in the room and hold the ink, the one wins whose ink stands nearest to where a top-aligned
// line would put it (labels side by side keep one line), best with the whole line inside.
std::optional<Placement> Place(const Ink& ink, const QRect& room) {
  const double wanted = room.top() + std::max(ink.above, 0.0);
  std::optional<Placement> best;
  double bestDistance = 0;
  for (const Qt::Alignment vertical : {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom}) {
    for (int top = room.top(); top <= room.bottom(); ++top) {
      for (int bottom = top; bottom <= room.bottom(); ++bottom) {
        const int height = bottom - top + 1;
        const double lineTop = vertical == Qt::AlignTop       ? top
                               : vertical == Qt::AlignVCenter ? top + (height - ink.lineHeight) / 2
                                                              : bottom + 1 - ink.lineHeight;
        const double inkTop = lineTop + ink.above;
        if (inkTop < top || inkTop + ink.height - 1 > bottom) continue;
        // Contents holding the whole line are not clipped at all, and come first.
        const bool clipped = lineTop < top || lineTop + ink.lineHeight > bottom + 1;
        const double distance = std::abs(inkTop - wanted) + (clipped ? 1000 : 0);
        if (!best || distance < bestDistance - 0.01) {
          best = Placement{vertical, top, bottom};
          bestDistance = distance;
        }
      }
    }
  }
  return best;
}

// A line the label clips keeps its ink inside the contents only when it is centred with room
// for the wider of its two overhangs on each side.
int ContentsWidth(const Ink& ink) { return ink.advance + 2 * std::max(ink.before, ink.after); }

bool Fits(const Ink& ink, const QRect& room) {
  return ContentsWidth(ink) <= room.width() && Place(ink, room).has_value();
}

// The font's width, then its size, stepped down until the text fits the room.
QFont FittingFont(QFont font, const QString& text, const QRect& room,
                  Qt::LayoutDirection direction) {
  for (int stretch = QFont::Unstretched; stretch >= 75; stretch -= 5) {
    font.setStretch(stretch);
    if (Fits(Measure(font, text, direction), room)) return font;
  }
  const double designed = font.pointSizeF();
  for (double points = designed - 0.5; points >= designed * kSmallestShare; points -= 0.5) {
    font.setPointSizeF(points);
    if (Fits(Measure(font, text, direction), room)) return font;
  }
  return font;
}

}  // namespace

void CondenseToFit(QWidget& widget, const QString& text, int room) {
  QFont font = widget.font();
  for (int stretch = QFont::Unstretched; stretch >= 75; --stretch) {
    font.setStretch(stretch);
    if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
  }
  widget.setFont(font);
}

void CondenseToFit(QLabel& label) {
  if (!label.property(kDesignFont).isValid()) {
    label.setProperty(kDesignFont, label.font());
    label.setProperty(kDesignMargins, QVariant::fromValue(label.contentsMargins()));
  }
  const auto margins = label.property(kDesignMargins).value<QMargins>();
  const QRect room = Room(label, margins);
  const QString text = label.text();
  const QFont font =
      FittingFont(label.property(kDesignFont).value<QFont>(), text, room, label.layoutDirection());
  label.setFont(font);
  const Ink ink = Measure(font, text, label.layoutDirection());
  const Placement place =
      Place(ink, room).value_or(Placement{Qt::AlignTop, room.top(), room.bottom()});
  // The line is centred in contents just wide enough, standing where the label's alignment
  // puts it in the room.
  const int width = std::min(ContentsWidth(ink), room.width());
  const auto textDirection = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const Qt::Alignment across = QStyle::visualAlignment(textDirection, label.alignment());
  int left = room.left() + (room.width() - width) / 2;
  if (across & Qt::AlignRight) left = room.right() + 1 - width;
  if (across & Qt::AlignLeft) left = room.left();
  label.setContentsMargins(left, place.top, label.width() - left - width,
                           label.height() - 1 - place.bottom);
  label.setAlignment(Qt::AlignHCenter | place.vertical);
}

}  // namespace zanbar::entry::ui
