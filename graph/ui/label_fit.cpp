#include "graph/ui/label_fit.h"

#include <QFontMetrics>
#include <QLabel>

namespace zanbar::graph::ui {

// Widths do not shrink steadily with the stretch, so each step is measured.
void CondenseToFit(QLabel& label) {
  QFont font = label.font();
  const int room = label.contentsRect().width();
  for (int stretch = QFont::Unstretched; stretch >= 75; --stretch) {
    font.setStretch(stretch);
    if (QFontMetrics(font).horizontalAdvance(label.text()) <= room) break;
  }
  label.setFont(font);
}

}  // namespace zanbar::graph::ui
