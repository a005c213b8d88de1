// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/skin.h"

#include <QWidget>

#include "entry/ui/program_files.h"

namespace zanbar::entry::ui {
namespace {

// A skin that cannot be read, as a missing one, gives the plain look.
QString ReadSkin() {
  const FileText file = ReadFileAt(ProgramFile("galaxy.qss"), kPageCaps);
  return file.Read() ? QString::fromStdString(file.text) : QString();
}

}  // namespace

void ApplySkin(QWidget* window) {
  static const QString skin = ReadSkin();
  if (!skin.isEmpty()) window->setStyleSheet(skin);
}

void CaptionAtRight(QWidget& frame) { frame.setLayoutDirection(Qt::LeftToRight); }

}  // namespace zanbar::entry::ui
