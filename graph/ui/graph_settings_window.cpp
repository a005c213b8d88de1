// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/graph_settings_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "entry/ui/dialogs.h"
#include "entry/ui/label_fit.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/skin.h"

namespace zanbar::graph::ui {
namespace {

using entry::ui::Px;

// In twips: the colour's frame ends at 1335, the OK button stands 375 high with 225 below it,
// and no closer than 240 under the frame.
constexpr int kFrameBottom = 1335;
constexpr int kOkHeight = 375;
constexpr int kBelowOk = 225;
constexpr int kAboveOk = 240;

// Builds the settings window and passes the chosen colour to the sheet. The constructor lays out a
// title, a framed button and an OK button; the framed button leads to Command1_Click, which asks
// the colour dialog and sets the pen, while OK only emits CloseRequested and leaves the unloading
// to whoever listens. Positions are given in the design's units and converted by Px, relative to
// the parent control.
void Place(QWidget* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

QLabel* MakeTitle(QWidget* parent) {
  // "Settings of the perpendicular graph grid".
  auto* label = new QLabel(QString::fromUtf8("اعدادات الشبكة البيانية المتعامدة"), parent);
  Place(label, "Label1", 2160, 120, 2295, 495);
  label->setAlignment(Qt::AlignCenter);
  QFont font("Traditional Arabic");
  font.setPointSize(12);
  font.setBold(true);
  label->setFont(font);
  // Comes last, since the fit depends on the label's text, width and font.
  entry::ui::CondenseToFit(*label);
  return label;
}

}  // namespace

GraphSettingsWindow::GraphSettingsWindow(std::function<SheetPort&()> sheet, QWidget* parent)
    : QWidget(parent), sheet_(std::move(sheet)) {
  setLayoutDirection(Qt::RightToLeft);
  MakeTitle(this);
  auto* frame = new QGroupBox(QString::fromUtf8("لون الخط"), this);  // line colour
  Place(frame, "Frame1", 360, 600, 4095, 735);
  entry::ui::CaptionAtRight(*frame);
  // "Choose the colour of the graph line".
  auto* choose = new QPushButton(QString::fromUtf8("اختيار لون خط الرسم البيانى"), frame);
  Place(choose, "Command1", 840, 240, 2295, 375);
  auto* ok = new QPushButton(QString::fromUtf8("موافق"), this);  // OK
  Place(ok, "Command2", 1440, 3720, 2175, kOkHeight);
  ok_ = ok;
  connect(choose, &QPushButton::clicked, this, &GraphSettingsWindow::ChooseColour);
  connect(ok, &QPushButton::clicked, this, &GraphSettingsWindow::CloseRequested);
}

int GraphSettingsWindow::SmallestHeight() {
  return Px(kFrameBottom + kAboveOk + kOkHeight + kBelowOk);
}

void GraphSettingsWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ok_->move(ok_->x(),
            std::max(Px(kFrameBottom + kAboveOk), height() - Px(kBelowOk) - ok_->height()));
}

const entry::ui::WindowDesign& GraphSettingsWindow::Design() {
  static const entry::ui::WindowDesign design{.name = "frmset",
                                              .caption = "اعدادات",
                                              .width = 5000,
                                              .height = 4320,
                                              .top = 750,
                                              .left = 2000};
  return design;
}

// Only a confirmed choice changes the pen; a cancelled dialog leaves the sheet as it was.
void GraphSettingsWindow::ChooseColour() {
  const auto chosen = entry::ui::CurrentDialogs().chooseColour(this, current_);
  if (!chosen) return;
  current_ = *chosen;
  sheet_().SetPenColour(entry::ui::FromQColor(current_));
}

}  // namespace zanbar::graph::ui
