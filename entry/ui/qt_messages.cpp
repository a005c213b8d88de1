// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/qt_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>

#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"

namespace zanbar::entry::ui {
namespace {

// Room beside the title in the desktop's title bar: its icon and its buttons.
constexpr int TitleBarRoom = 120;

// A message box sizes itself to its text and buttons, so a short message would cut its title
// down to its first and last letters; a spacer across the box keeps the whole title in view.
void WidenForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  titleFont.setBold(true);
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarRoom;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void PlainButtons(QMessageBox& box) {
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
}

void QtMessages::ShowMessage(std::string_view text) {
  // A message's numbers too are shown in reading order, in the chosen digits.
  QMessageBox box(QMessageBox::NoIcon, ToQt(ApplicationTitle), Shown(text), QMessageBox::Ok,
                  parent_);
  WidenForTitle(box);
  PlainButtons(box);
  box.exec();
}

bool QtMessages::AskYesNo(std::string_view text, std::string_view title) {
  QMessageBox box(QMessageBox::NoIcon, ToQt(title), Shown(text), QMessageBox::Yes | QMessageBox::No,
                  parent_);
  box.setLayoutDirection(Qt::RightToLeft);
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"))
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  WidenForTitle(box);
  PlainButtons(box);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace zanbar::entry::ui
