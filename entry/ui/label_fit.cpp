#include "entry/ui/label_fit.h"

#include <QFontMetrics>
#include <QLabel>

namespace zanbar::entry::ui {

// Widths do not shrink steadily with the stretch, so each step is measured.
void CondenseToFit(QWidget& widget, const QString& text, int room) {
  QFont font = widget.font();
  for (int stretch = QFont::Unstretched; stretch >= 75; --stretch) {
    font.setStretch(stretch);
    if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
  }
  widget.setFont(font);
}

void CondenseToFit(QLabel& label) {
  CondenseToFit(label, label.text(), label.contentsRect().width());
}

}  // namespace zanbar::entry::ui
