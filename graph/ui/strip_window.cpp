// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/strip_window.h"

#include <QLabel>

#include "entry/core/number_text.h"
#include "entry/ui/label_fit.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"

namespace zanbar::graph::ui {
namespace {

using entry::ui::Px;

// Qt takes a plain label's text direction from its first letter, and a readout has none:
// the mark makes it read right to left, x on the right, as the strip's other text does.
constexpr QChar RightToLeftMark(0x200F);

QLabel* MakeLabel(QWidget* parent, const char* name, QRect twips, const char* family, double points,
                  Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
  label->setTextFormat(Qt::PlainText);
  label->setLayoutDirection(Qt::RightToLeft);
  label->setAlignment(alignment | Qt::AlignTop);
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

StripWindow::StripWindow(QWidget* parent)
    : QWidget(parent),
      generalForm_(MakeLabel(this, "Label1", {240, 120, 10815, 375}, "MS Sans Serif", 9.75,
                             Qt::AlignRight | Qt::AlignAbsolute)),
      readout_(MakeLabel(this, "Label2", {135, 0, 1425, 375}, "Traditional Arabic", 14.25,
                         Qt::AlignHCenter)) {
  setLayoutDirection(Qt::RightToLeft);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  // The two labels overlap: the readout keeps its own background on top, and the form keeps
  // its text clear of it.
  readout_->setStyleSheet("QLabel { background-color: rgb(255, 224, 192); }");
  readout_->raise();
  generalForm_->setContentsMargins(readout_->geometry().right() + 1 - generalForm_->x(), 0, 0, 0);
  SetReadout(entry::BlankMark);
  connect(&entry::ui::ShownDigits::Setting(), &entry::ui::ShownDigits::Changed, this,
          &StripWindow::ShowTexts);
}

const entry::ui::WindowDesign& StripWindow::Design() {
  static const entry::ui::WindowDesign design{
      .name = "frmlabel",
      .width = 11500,
      .height = 400,
      .top = 0,
      .left = 0,
      .frameless = true,
      // Kept to its height along the top, out of the way of the sheet and the entry window.
      .clipsContent = true};
  return design;
}

void StripWindow::SetGeneralForm(std::string_view text) {
  generalFormText_ = text;
  ShowTexts();
}

void StripWindow::SetReadout(std::string_view text) {
  readoutText_ = text;
  readout_->setText(RightToLeftMark + entry::ui::Shown(readoutText_));
}

void StripWindow::ShowTexts() {
  generalForm_->setText(RightToLeftMark + entry::ui::Shown(generalFormText_));
  entry::ui::CondenseToFit(*generalForm_);
  SetReadout(readoutText_);
}

QString StripWindow::GeneralForm() const { return entry::ui::ToQt(generalFormText_); }

QString StripWindow::Readout() const { return entry::ui::ToQt(readoutText_); }

}  // namespace zanbar::graph::ui
