// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ui/check_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "check/core/reasons.h"
#include "entry/core/form_design.h"
#include "entry/ui/qt_text.h"

namespace zanbar::check::ui {
namespace {

using entry::ui::Px;
using entry::ui::ToQt;

constexpr std::string_view kPrompt = "اكتب سطرا من حلك ثم اضغط Enter:";
constexpr std::string_view kShowSolution = "اعرض حل البرنامج";
constexpr std::string_view kRemoveLast = "احذف آخر سطر";
constexpr std::string_view kClear = "امسح الحل";

QFont Font(const char* family, double points) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

QColor MarkColour(Mark mark) {
  switch (mark) {
    case Mark::Correct:
      return QColor(0, 128, 0);
    case Mark::Rounded:
      return QColor(0, 110, 140);
    case Mark::Remark:
      return QColor(96, 96, 96);
    default:
      return QColor(192, 0, 0);
  }
}

QString ItemText(const std::string& line, const Verdict& verdict) {
  QString text = ToQt(MarkSymbol(verdict.mark)) + "  " + ToQt(line).trimmed();
  if (verdict.mark == Mark::Rounded) text += "   (" + ToQt(reasons::kRounded) + ")";
  if (!verdict.reason.empty()) text += "\n      " + ToQt(verdict.reason);
  return text;
}

QPushButton* MakeButton(std::string_view caption, QWidget* parent) {
  auto* button = new QPushButton(ToQt(caption), parent);
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  button->setFont(font);
  return button;
}

}  // namespace

CheckWindow::CheckWindow(Problem problem, QWidget* parent)
    : QWidget(parent),
      problem_(std::move(problem)),
      equation_(new QLabel(this)),
      input_(new QLineEdit(this)),
      list_(new QListWidget(this)),
      status_(new QLabel(this)),
      showSolution_(MakeButton(kShowSolution, this)),
      removeLast_(MakeButton(kRemoveLast, this)),
      clear_(MakeButton(kClear, this)) {
  setObjectName("frmcheck");
  setLayoutDirection(Qt::RightToLeft);
  setFont(Font("Tahoma", 9.75));

  // The equation as the entry window's preview shows it: white on brown.
  equation_->setObjectName("Equation");
  equation_->setFont(Font("Traditional Arabic", 14.25));
  equation_->setAlignment(Qt::AlignCenter);
  equation_->setAutoFillBackground(true);
  QPalette palette = equation_->palette();
  palette.setColor(QPalette::Window, QColor(128, 64, 64));
  palette.setColor(QPalette::WindowText, Qt::white);
  equation_->setPalette(palette);

  input_->setObjectName("LineBox");
  input_->setFont(Font("Arabic Transparent", 12));
  input_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  list_->setObjectName("Lines");
  list_->setWordWrap(true);
  list_->setFont(Font("Tahoma", 9.75));
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  status_->setObjectName("Status");
  status_->setWordWrap(true);
  showSolution_->setObjectName("ShowSolution");
  removeLast_->setObjectName("RemoveLast");
  clear_->setObjectName("Clear");

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Px(120), Px(120), Px(120), Px(120));
  layout->addWidget(equation_);
  auto* prompt = new QLabel(ToQt(kPrompt), this);
  layout->addWidget(prompt);
  layout->addWidget(input_);
  layout->addWidget(list_, 1);
  layout->addWidget(status_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(removeLast_);
  buttons->addWidget(clear_);
  layout->addLayout(buttons);
  layout->addWidget(showSolution_);

  connect(input_, &QLineEdit::returnPressed, this, [this] {
    if (input_->text().trimmed().isEmpty()) return;
    AddLine(entry::ui::FromQt(input_->text()));
    input_->clear();
  });
  connect(removeLast_, &QPushButton::clicked, this, &CheckWindow::RemoveLastLine);
  connect(clear_, &QPushButton::clicked, this, &CheckWindow::ClearLines);
  connect(showSolution_, &QPushButton::clicked, this, &CheckWindow::ShowSolutionRequested);
  Recheck();
}

const entry::ui::WindowDesign& CheckWindow::Design() {
  // Between the solution window on the left and the entry window on the right; the frame's
  // outer size, the controls filling it.
  static const entry::ui::WindowDesign design{.name = "frmcheck",
                                              .caption = "تحقق من حلي",
                                              .width = 4200,
                                              .height = 6795,
                                              .top = 400,
                                              .left = 4320};
  return design;
}

void CheckWindow::SetProblem(Problem problem) {
  problem_ = std::move(problem);
  Recheck();
}

void CheckWindow::AddLine(std::string_view line) {
  lines_.emplace_back(line);
  Recheck();
}

void CheckWindow::RemoveLastLine() {
  if (lines_.empty()) return;
  lines_.pop_back();
  Recheck();
}

void CheckWindow::ClearLines() {
  lines_.clear();
  Recheck();
}

void CheckWindow::Recheck() {
  report_ = CheckWorking(problem_, lines_);
  QStringList equations;
  for (const auto& equation : report_.equations) equations << ToQt(equation).trimmed();
  equation_->setText(equations.join('\n'));
  list_->clear();
  for (size_t i = 0; i < report_.verdicts.size(); ++i) {
    auto* item = new QListWidgetItem(ItemText(lines_[i], report_.verdicts[i]), list_);
    item->setForeground(MarkColour(report_.verdicts[i].mark));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  }
  list_->scrollToBottom();
  const bool usable = report_.problem.empty();
  input_->setEnabled(usable);
  QPalette palette = status_->palette();
  palette.setColor(QPalette::WindowText,
                   usable && report_.finished ? QColor(0, 128, 0) : QColor(192, 0, 0));
  status_->setPalette(palette);
  status_->setText(!usable            ? ToQt(report_.problem)
                   : report_.finished ? ToQt(reasons::kFinished)
                                      : QString());
  showSolution_->setEnabled(usable && report_.finished);
  removeLast_->setEnabled(!lines_.empty());
  clear_->setEnabled(!lines_.empty());
}

}  // namespace zanbar::check::ui
