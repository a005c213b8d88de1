// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ui/check_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "check/core/reasons.h"
#include "check/core/working_checker.h"
#include "check/ui/mark_colour.h"
#include "entry/core/form_design.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"

namespace zanbar::check::ui {
namespace {

using entry::ui::Px;
using entry::ui::ToQt;

// Shows a pupil's working beside the equation it should solve, with a mark and a reason on each
// line. The state is problem_ and lines_; whatever changes either ends in Recheck, which runs
// CheckWorking over all the lines, keeps the result in report_ and redraws the widgets from it.
// ShowVerdicts fills the table from report_ and lines_ by the same index, so the two must be in
// step when it runs. Hints are read out of report_ too, one stage at a press, and start again
// after each recheck.
constexpr std::string_view kPrompt = "اكتب سطرا من حلك ثم اضغط مفتاح الإدخال:";
constexpr std::string_view kShowSolution = "اعرض حل البرنامج";
constexpr std::string_view kRemoveLast = "احذف آخر سطر";
constexpr std::string_view kClear = "امسح الحل";
constexpr std::string_view kHint = "تلميح";
constexpr std::string_view kLineColumn = "السطر";
constexpr std::string_view kReasonColumn = "الحكم";

// The columns: the pupil's line, its mark, and why.
constexpr int kLineColumnIndex = 0, kMarkColumnIndex = 1, kReasonColumnIndex = 2;
constexpr int kLineColumnWidth = Px(2100);

QFont Font(const char* family, double points) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

// Every text of the window is shown with its numbers in reading order, in the chosen digits.
using entry::ui::Shown;

// A rounded line gets the fixed rounding text whatever else its verdict holds; otherwise the note
// wins over the reason. The result may be empty, and ShowVerdicts hides the reason column when it
// is empty for every line.
QString ReasonText(const Verdict& verdict) {
  if (verdict.mark == Mark::Rounded) return Shown(reasons::kRounded);
  if (!verdict.note.empty()) return Shown(verdict.note);
  return Shown(verdict.reason);
}

// The item has no owner until setItem hands it to the table. AlignAbsolute matters because Qt
// mirrors a plain AlignRight in a right-to-left window, which would put the text on the left. With
// ItemIsEnabled as the only flag, a cell can be neither edited nor selected.
QTableWidgetItem* Cell(const QString& text, const QColor& colour) {
  auto* cell = new QTableWidgetItem(text);
  cell->setForeground(colour);
  cell->setTextAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  cell->setFlags(Qt::ItemIsEnabled);
  return cell;
}

QPushButton* MakeButton(std::string_view caption, QWidget* parent) {
  auto* button = new QPushButton(ToQt(caption), parent);
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  button->setFont(font);
  return button;
}

}  // namespace

// The widgets are children of this window, so Qt deletes them with it. Recheck comes last because
// it writes to nearly all of them.
CheckWindow::CheckWindow(Problem problem, QWidget* parent)
    : QWidget(parent),
      problem_(std::move(problem)),
      equation_(new QLabel(this)),
      input_(new QLineEdit(this)),
      linesView_(new QTableWidget(0, 3, this)),
      status_(new QLabel(this)),
      hintText_(new QLabel(this)),
      hint_(MakeButton(kHint, this)),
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
  // A QLabel does not paint its palette's Window colour by default; without this the brown would
  // not show and the white text would stand on the window's own background.
  equation_->setAutoFillBackground(true);
  QPalette palette = equation_->palette();
  palette.setColor(QPalette::Window, QColor(128, 64, 64));
  palette.setColor(QPalette::WindowText, Qt::white);
  equation_->setPalette(palette);

  input_->setObjectName("LineBox");
  input_->setFont(Font("Arabic Transparent", 12));
  input_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  // Each verdict on the row of its line, the lines numbered as the reasons name them.
  linesView_->setObjectName("Lines");
  linesView_->setWordWrap(true);
  linesView_->setFont(Font("Tahoma", 9.75));
  linesView_->setSelectionMode(QAbstractItemView::NoSelection);
  linesView_->setHorizontalHeaderLabels({ToQt(kLineColumn), QString(), ToQt(kReasonColumn)});
  // These modes suit a table whose reason column is visible. ShowVerdicts switches the line column
  // between Interactive and Stretch as the reason column comes and goes.
  linesView_->horizontalHeader()->setSectionResizeMode(kLineColumnIndex, QHeaderView::Interactive);
  linesView_->horizontalHeader()->setMinimumSectionSize(Px(300));
  linesView_->horizontalHeader()->setSectionResizeMode(kMarkColumnIndex, QHeaderView::Fixed);
  linesView_->setColumnWidth(kMarkColumnIndex, Px(360));
  linesView_->horizontalHeader()->setSectionResizeMode(kReasonColumnIndex, QHeaderView::Stretch);
  linesView_->setColumnWidth(kLineColumnIndex, kLineColumnWidth);
  linesView_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  status_->setObjectName("Status");
  status_->setWordWrap(true);
  hintText_->setObjectName("Hint");
  hintText_->setWordWrap(true);
  hint_->setObjectName("HintButton");
  showSolution_->setObjectName("ShowSolution");
  removeLast_->setObjectName("RemoveLast");
  clear_->setObjectName("Clear");

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Px(120), Px(120), Px(120), Px(120));
  layout->addWidget(equation_);
  auto* prompt = new QLabel(ToQt(kPrompt), this);
  layout->addWidget(prompt);
  layout->addWidget(input_);
  layout->addWidget(linesView_, 1);
  layout->addWidget(status_);
  layout->addWidget(hintText_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hint_);
  buttons->addWidget(removeLast_);
  buttons->addWidget(clear_);
  layout->addLayout(buttons);
  layout->addWidget(showSolution_);

  // A blank line is ignored here, not in AddLine. The trimming serves only that test: the text
  // goes on as typed. AddLine stores its own copy, so the box can be cleared straight after.
  connect(input_, &QLineEdit::returnPressed, this, [this] {
    if (input_->text().trimmed().isEmpty()) return;
    AddLine(entry::ui::FromQt(input_->text()));
    input_->clear();
  });
  connect(hint_, &QPushButton::clicked, this, &CheckWindow::ShowNextHint);
  connect(removeLast_, &QPushButton::clicked, this, &CheckWindow::RemoveLastLine);
  connect(clear_, &QPushButton::clicked, this, &CheckWindow::ClearLines);
  connect(showSolution_, &QPushButton::clicked, this, &CheckWindow::ShowSolutionRequested);
  // Texts get their digits when they are written to the widgets, so a change of digits needs them
  // all written again.
  connect(&entry::ui::ShownDigits::Setting(), &entry::ui::ShownDigits::Changed, this,
          &CheckWindow::Recheck);
  Recheck();
}

const entry::ui::WindowDesign& CheckWindow::Design() {
  // All the width from the left edge to the entry window (whose left edge is at 8550), so a
  // line and its reason share a row; the frame's outer size, the controls filling it.
  static const entry::ui::WindowDesign design{.name = "frmcheck",
                                              .caption = "تحقق من حلي",
                                              .width = 8520,
                                              .height = 6795,
                                              .top = 400,
                                              .left = 0};
  return design;
}

// The pupil's lines stay; they are only judged against the new equation.
void CheckWindow::SetProblem(Problem problem) {
  problem_ = std::move(problem);
  Recheck();
}

// The boxes are looked up once, so one created later is not followed. Each connection holds its
// own copy of problemNow, and whatever that refers to must live as long as the box and this window
// do. A second call for the same window would connect again and recheck twice for each change.
void CheckWindow::FollowBoxes(QWidget* entryWindow, const std::function<Problem()>& problemNow) {
  for (auto* box : entryWindow->findChildren<QLineEdit*>())
    connect(box, &QLineEdit::textChanged, this, [this, problemNow] { SetProblem(problemNow()); });
}

// The stage goes up before the hint is asked for: from 0 the first press asks for stage 1, and
// after stage 3 a press does nothing. Each new text is put on a line below those already shown.
void CheckWindow::ShowNextHint() {
  if (hintStage_ >= 3) return;
  const std::string next = HintFor(report_, ++hintStage_);
  if (next.empty()) return;
  const QString shown = hintText_->text();
  hintText_->setText((shown.isEmpty() ? QString() : shown + "\n") + Shown(next));
}

void CheckWindow::AddLine(std::string_view line) {
  lines_.emplace_back(line);
  Recheck();
}

// Callable without the button, so the empty case is checked here: pop_back on an empty vector is
// undefined.
void CheckWindow::RemoveLastLine() {
  if (lines_.empty()) return;
  lines_.pop_back();
  Recheck();
}

void CheckWindow::ClearLines() {
  lines_.clear();
  Recheck();
}

// Callers change problem_ or lines_ first and then call this. The report must be renewed before
// anything else, as every later step reads it.
void CheckWindow::Recheck() {
  report_ = CheckWorking(problem_, lines_);
  QStringList equations;
  for (const auto& equation : report_.equations) equations << Shown(equation).trimmed();
  equation_->setText(equations.join('\n'));
  ShowVerdicts();
  // A text in report_.problem means the boxes give nothing to check against. The input, hint and
  // solution controls are then off, while removing and clearing depend only on there being lines.
  const bool usable = report_.problem.empty();
  input_->setEnabled(usable);
  QPalette palette = status_->palette();
  // Green needs exactly the kFinished closing. With any other closing the text stays red, even if
  // report_.finished is set.
  palette.setColor(QPalette::WindowText, usable && report_.closing == reasons::kFinished
                                             ? QColor(0, 128, 0)
                                             : QColor(192, 0, 0));
  status_->setPalette(palette);
  status_->setText(!usable          ? Shown(report_.problem)
                   : lines_.empty() ? QString()
                                    : Shown(report_.closing));
  // The hints shown belonged to the old report, so the count and the text go together.
  hintStage_ = 0;
  hintText_->clear();
  // Asks for stage 1 without moving hintStage_, just to learn whether there is a hint to give.
  hint_->setEnabled(usable && !HintFor(report_, 1).empty());
  showSolution_->setEnabled(usable && report_.finished);
  removeLast_->setEnabled(!lines_.empty());
  clear_->setEnabled(!lines_.empty());
}

void CheckWindow::ShowVerdicts() {
  // Shrinking the row count deletes the items of the dropped rows, and setItem below deletes the
  // item it replaces, so old cells need no clearing.
  linesView_->setRowCount(static_cast<int>(report_.verdicts.size()));
  for (size_t i = 0; i < report_.verdicts.size(); ++i) {
    const Verdict& verdict = report_.verdicts[i];
    const QColor colour = MarkColour(verdict.mark);
    const int row = static_cast<int>(i);
    // The lines' numbers in the chosen digits, where Qt would number them in 0–9.
    linesView_->setVerticalHeaderItem(row,
                                      new QTableWidgetItem(Shown(std::to_string(i + 1)).trimmed()));
    linesView_->setItem(row, kLineColumnIndex, Cell(Shown(lines_[i]).trimmed(), colour));
    linesView_->setItem(row, kMarkColumnIndex, Cell(ToQt(MarkSymbol(verdict.mark)), colour));
    linesView_->setItem(row, kReasonColumnIndex, Cell(ReasonText(verdict), colour));
  }
  // The reasons' column only while some line has a reason: else the lines take its width.
  const bool reasons =
      std::any_of(report_.verdicts.begin(), report_.verdicts.end(),
                  [](const Verdict& verdict) { return !ReasonText(verdict).isEmpty(); });
  QHeaderView& header = *linesView_->horizontalHeader();
  const bool hadReasons = !linesView_->isColumnHidden(kReasonColumnIndex);
  // Acts only on a change, so a width the pupil has dragged survives further rechecks while
  // reasons stay in view. Stretch overwrites the line column's width, which is why it is set again
  // when the reasons return.
  if (reasons != hadReasons) {
    linesView_->setColumnHidden(kReasonColumnIndex, !reasons);
    header.setSectionResizeMode(kLineColumnIndex,
                                reasons ? QHeaderView::Interactive : QHeaderView::Stretch);
    if (reasons) linesView_->setColumnWidth(kLineColumnIndex, kLineColumnWidth);
  }
  // Row heights depend on how the text wraps, so this follows the column changes. Scrolling then
  // keeps the newest line in sight.
  linesView_->resizeRowsToContents();
  linesView_->scrollToBottom();
}

}  // namespace zanbar::check::ui
