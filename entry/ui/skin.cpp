// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/skin.h"

#include <QFile>
#include <QWidget>

#include "entry/ui/program_files.h"

namespace zanbar::entry::ui {
namespace {

// Loads the style sheet on the first ApplySkin call and sets it on each window passed in; a file
// that cannot be opened gives an empty sheet, which is kept and never applied.
QString ReadSkin() {
  QFile file(ProgramFile("galaxy.qss"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

void ApplySkin(QWidget* window) {
  static const QString skin = ReadSkin();
  if (!skin.isEmpty()) window->setStyleSheet(skin);
}

void CaptionAtRight(QWidget& frame) { frame.setLayoutDirection(Qt::LeftToRight); }

}  // namespace zanbar::entry::ui
