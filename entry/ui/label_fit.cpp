#include "entry/ui/label_fit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace zanbar::entry::ui {
namespace {

// What a label was given before it was first fitted, so that a new text starts again from there.
constexpr char kDesignFont[] = "designFont";
constexpr char kDesignMargins[] = "designMargins";

// Smallest share of the designed point size a caption may shrink to.
constexpr double kSmallestShare = 0.7;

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
// its window, clear of the boxes and buttons beside it.
QRect Room(const QLabel& label, const QMargins& margins) {
  QRect room = label.rect().marginsRemoved(margins);
  const QWidget* window = label.parentWidget();
  if (!window) return room;
  room &= window->rect().translated(-label.pos());
  for (const QObject* child : window->children()) {
    const auto* other = qobject_cast<const QWidget*>(child);
    if (other == nullptr || other == &label) continue;
    if (qobject_cast<const QLineEdit*>(other) || qobject_cast<const QAbstractButton*>(other))
      CutOverlap(room, other->geometry().translated(-label.pos()));
  }
  return room;
}

// Where the text's ink lies around its line: left and right of the line's start, above and
// below its top, with a pixel to spare for smoothing.
struct Ink {
  int before, after, advance, above, height;
};

Ink Measure(const QFontMetrics& metrics, const QString& text) {
  const QRect tight = metrics.tightBoundingRect(text);
  const int advance = metrics.horizontalAdvance(text);
  return {std::max(0, -tight.left()) + 1, std::max(0, tight.right() + 1 - advance) + 1, advance,
          metrics.ascent() + tight.top() - 1, tight.height() + 2};
}

bool Fits(const Ink& ink, const QRect& room) {
  return ink.before + ink.advance + ink.after <= room.width() && ink.height <= room.height();
}

// The font's width, then its size, stepped down until the text fits the room; widths do not
// shrink steadily with the stretch, so each step is measured.
QFont FittingFont(QFont font, const QString& text, const QRect& room) {
  for (int stretch = QFont::Unstretched; stretch >= 75; --stretch) {
    font.setStretch(stretch);
    if (Fits(Measure(QFontMetrics(font), text), room)) return font;
  }
  const double designed = font.pointSizeF();
  for (double points = designed - 0.25; points >= designed * kSmallestShare; points -= 0.25) {
    font.setPointSizeF(points);
    if (Fits(Measure(QFontMetrics(font), text), room)) return font;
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
  const QFont font = FittingFont(label.property(kDesignFont).value<QFont>(), text, room);
  label.setFont(font);
  // The text is drawn from the top of the contents; the margins put its ink in the middle
  // of the room, which may mean starting above the label when the font's ascent is tall.
  const Ink ink = Measure(QFontMetrics(font), text);
  const int inkTop = room.top() + (room.height() - ink.height) / 2;
  const int top = inkTop - ink.above;
  const int left = room.left() + ink.before;
  const int right = label.width() - 1 - room.right() + ink.after;
  label.setContentsMargins(left, top, right, label.height() - 1 - room.bottom());
  label.setAlignment((label.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

}  // namespace zanbar::entry::ui
