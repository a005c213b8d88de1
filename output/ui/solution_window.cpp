// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/solution_window.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

#include "entry/core/number_text.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "output/core/solution_lines.h"

namespace zanbar::output::ui {
namespace {

using entry::ui::Px;

// The box's margin inside the window; right and below, the design leaves one pixel more.
constexpr int kMargin = Px(240);
constexpr int kRightMargin = kMargin + 1;

QTextEdit* MakeSolutionBox(QWidget* parent) {
  auto* box = new QTextEdit(parent);
  box->setObjectName(SolutionWindow::kSolutionBox);
  box->setAccessibleName(QString::fromUtf8("الحل الجبري"));  // the worked solution
  box->setGeometry(kMargin, kMargin, Px(4215), Px(4815));
  box->setReadOnly(true);
  // Selected with the mouse, and whole by Ctrl+A, to copy; no caret, which would suggest
  // typing into it (and in right-to-left text carries a direction flag).
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->setAcceptRichText(false);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setLayoutDirection(Qt::RightToLeft);
  QFont font("Tahoma");
  font.setPointSizeF(9.75);
  font.setBold(true);
  box->setFont(font);
  return box;
}

// Each line centred and right-to-left; setPlainText drops the block formats, so they are
// set again after every text.
void FormatLines(QTextEdit& box) {
  QTextBlockFormat format;
  format.setAlignment(Qt::AlignHCenter);
  format.setLayoutDirection(Qt::RightToLeft);
  QTextCursor cursor(box.document());
  cursor.select(QTextCursor::Document);
  cursor.mergeBlockFormat(format);
}

// The window's font draws the Arabic comma as a dot, so "{3،2}" would read as the decimal
// 3.2: each comma is set in a font whose comma is plainly one, the text itself unchanged.
void ShowCommasPlainly(QTextEdit& box) {
  QTextCharFormat comma;
  comma.setFontFamilies({QStringLiteral("Amiri")});
  comma.setFontPointSize(12);
  QTextCursor found(box.document());
  while (!(found = box.document()->find(QStringLiteral("\u060C"), found)).isNull())
    found.mergeCharFormat(comma);
}

}  // namespace

SolutionWindow::SolutionWindow(QWidget* parent)
    : QWidget(parent), solutionBox_(MakeSolutionBox(this)) {
  setObjectName("frmgb");
  setLayoutDirection(Qt::RightToLeft);
  resize(Px(Design().width), Px(Design().height));
  SetText(entry::BlankMark);
  connect(&entry::ui::ShownDigits::Setting(), &entry::ui::ShownDigits::Changed, this,
          [this] { SetText(std::string(text_)); });
}

void SolutionWindow::SetText(std::string_view text) {
  text_ = text;
  solutionBox_->setPlainText(entry::ui::Shown(LineFeedText(text)));
  FormatLines(*solutionBox_);
  ShowCommasPlainly(*solutionBox_);
}

std::string SolutionWindow::Text() const { return text_; }

int SolutionWindow::WholeTextHeight() const {
  QTextDocument& document = *solutionBox_->document();
  document.setTextWidth(solutionBox_->viewport()->width());
  const int frame = solutionBox_->height() - solutionBox_->viewport()->height();
  return 2 * kMargin + frame + static_cast<int>(std::ceil(document.size().height()));
}

void SolutionWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  solutionBox_->setGeometry(kMargin, kMargin, width() - kMargin - kRightMargin,
                            height() - kMargin - kRightMargin);
}

const entry::ui::WindowDesign& SolutionWindow::Design() {
  static const entry::ui::WindowDesign design{.name = "frmgb",
                                              .caption = "الحل الجبري",
                                              .width = 4710,
                                              .height = 5310,
                                              .clientSize = true,
                                              .top = 800,
                                              .left = 200};
  return design;
}

}  // namespace zanbar::output::ui
