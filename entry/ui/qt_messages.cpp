#include "entry/ui/qt_messages.h"

#include <QLabel>
#include <QMessageBox>

#include "entry/ui/qt_text.h"

namespace zanbar::entry::ui {

void QtMessages::ShowMessage(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, ToQt(ApplicationTitle), ToQt(text), QMessageBox::Ok,
                  parent_);
  box.exec();
}

bool QtMessages::AskYesNo(std::string_view text, std::string_view title) {
  QMessageBox box(QMessageBox::NoIcon, ToQt(title), ToQt(text), QMessageBox::Yes | QMessageBox::No,
                  parent_);
  box.setLayoutDirection(Qt::RightToLeft);
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"))
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace zanbar::entry::ui
