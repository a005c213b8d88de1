// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/ui/practice_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <string>

#include "check/core/reasons.h"
#include "check/ui/mark_colour.h"
#include "entry/core/reading_order.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "practice/ui/click_sheet.h"
#include "practice/ui/progress_page.h"
#include "sections/common/core/exercise_set.h"
#include "sections/common/core/skill_set.h"
#include "sections/section_table.h"

namespace zanbar::practice::ui {
namespace {

using entry::ui::FromQt;
using entry::ui::ToQt;

// Runs a pupil's practice in one dialog: a name and a section are chosen, exercises are shown one
// after another, and answers are judged by the session. Start makes the session, NextExercise asks
// it for an exercise and ShowExercise redraws the window. The answer then comes as typed lines
// through AddLine or as clicks through ClickAt, depending on whether the section has a
// checkProblem. Handlers that use the session end in AfterEvent, which brings the bars, the praise
// and the saving notice up to date. ShowBars has to build the bars before AfterEvent fills them.
constexpr std::string_view kAllSections = "كل الأقسام";
constexpr std::string_view kLinePrompt = "اكتب سطرا من حلك ثم اضغط مفتاح الإدخال:";
constexpr std::string_view kClickPrompt = "اضغط على الشبكة حيث تقع النقطة:";
constexpr std::string_view kNoName = "اكتب اسمك أو اختره من القائمة";
constexpr std::string_view kNoNewExercise = "لا توجد تمارين جديدة في هذا القسم";
// This sentence and the next two end in a space because a skill's name is joined straight on to
// them.
constexpr std::string_view kMasteredSentence = "أحسنت! أتقنت مهارة: ";
constexpr std::string_view kAimedAt = "هذا التمرين لمهارة: ";
constexpr std::string_view kThinkOf = "ركز على: ";
constexpr std::string_view kPointPlaced = "أحسنت! وضعت النقطة في مكانها";
constexpr std::string_view kPointElsewhere = "ليست هذه النقطة المطلوبة، حاول مرة أخرى";

using entry::ui::Shown;

// The command line's names of the values, as the pupil reads them: "A1" is "أ1", "X" is "س".
QString BoxName(std::string_view name) {
  static constexpr std::pair<char, std::string_view> kLetters[] = {
      {'A', "أ"}, {'B', "ب"}, {'C', "ج"}, {'X', "س"}, {'Y', "ص"}};
  std::string shown;
  // Goes byte by byte: a byte not in the table is kept as it is, so digits stay, and so would the
  // bytes of a longer UTF-8 letter.
  for (const char letter : name) {
    const auto* found = std::find_if(std::begin(kLetters), std::end(kLetters),
                                     [letter](const auto& row) { return row.first == letter; });
    shown += found != std::end(kLetters) ? std::string(found->second) : std::string(1, letter);
  }
  return ToQt(shown);
}

// Pairs the section's names with the boxes by position and stops at the shorter list: three names
// with two boxes give two pairs.
QString BoxesText(const sections::Section& section, const std::vector<std::string>& boxes) {
  QStringList names = ToQt(section.valueNames).split(' ', Qt::SkipEmptyParts);
  QStringList shown;
  for (int index = 0; index < names.size() && index < static_cast<int>(boxes.size()); ++index)
    shown << BoxName(FromQt(names[index])) + " = " + Shown(boxes[static_cast<size_t>(index)]);
  return shown.join(QStringLiteral("     "));
}

using check::ui::MarkColour;

QPushButton* Button(std::string_view caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(ToQt(caption), parent);
  button->setObjectName(name);
  // Enter in the line box adds the line; it must not press a button of the dialog too.
  button->setAutoDefault(false);
  return button;
}

// Gives an empty text for an id the section does not know. The section must have skills, since the
// function is called here without a test.
QString SkillName(const sections::Section& section, std::string_view id) {
  const auto* skill = sections::FindSkill(section.skills(), id);
  return skill ? ToQt(skill->name) : QString();
}

}  // namespace

// The store may be null, with notSaving as the reason shown. BuildControls must run before
// ShowExercise, which writes into the controls; with no session yet, ShowExercise shows the
// invitation to choose a name and a section.
PracticeWindow::PracticeWindow(std::unique_ptr<progress::ProgressStore> store,
                               std::string notSaving, entry::Messages& messages, QWidget* parent)
    : QDialog(parent),
      store_(std::move(store)),
      storeMessage_(std::move(notSaving)),
      messages_(messages) {
  setObjectName("frmpractice");
  setWindowTitle(QString::fromUtf8("تمرّن"));
  setLayoutDirection(Qt::RightToLeft);
  BuildControls();
  ShowExercise();
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::BuildControls() {
  pupil_ = new QComboBox(this);
  pupil_->setObjectName("PupilChoice");
  pupil_->setEditable(true);
  pupil_->setMinimumWidth(180);
  try {
    if (store_)
      for (const auto& name : store_->Pupils()) pupil_->addItem(ToQt(name));
  } catch (const progress::StoreFailure& failure) {
    // The names cannot be read: the store is left, and practice goes on without saving.
    storeMessage_ = failure.what();
    // From here on store_.get() gives null, which is what Start and ShowProgressPage then pass on.
    store_.reset();
  }
  // An editable box takes its first added item as its text. Without this line a pupil's name would
  // already stand there, and Start would accept it though nobody chose it.
  pupil_->setCurrentText(QString());
  section_ = new QComboBox(this);
  section_->setObjectName("SectionChoice");
  // Added without data, unlike the sections below it: NextExercise reads the empty data as no
  // particular section.
  section_->addItem(ToQt(kAllSections));
  // Sections without skills are not offered, because the bars and the aim of an exercise are told
  // by skill.
  for (const auto& section : sections::AllSections())
    if (section.skills)
      section_->addItem(ToQt(section.menuCaption).trimmed(), ToQt(section.command));
  auto* start = Button("ابدأ", "StartButton", this);
  auto* progress = Button("صفحة التقدم...", "ProgressButton", this);
  connect(start, &QPushButton::clicked, this, &PracticeWindow::Start);
  connect(pupil_->lineEdit(), &QLineEdit::returnPressed, this, &PracticeWindow::Start);
  connect(progress, &QPushButton::clicked, this, &PracticeWindow::ShowProgressPage);
  auto* choices = new QHBoxLayout;
  choices->addWidget(new QLabel(QString::fromUtf8("التلميذ:"), this));
  choices->addWidget(pupil_);
  choices->addWidget(new QLabel(QString::fromUtf8("القسم:"), this));
  choices->addWidget(section_, 1);
  choices->addWidget(start);
  choices->addWidget(progress);

  notSaving_ = new QLabel(this);
  notSaving_->setObjectName("NotSaving");
  notSaving_->setStyleSheet("color: #b00000; font-weight: bold");
  notSaving_->setWordWrap(true);

  task_ = new QLabel(this);
  equation_ = new QLabel(this);
  equation_->setObjectName("Equation");
  QFont big("Traditional Arabic");
  big.setPointSizeF(16);
  big.setBold(true);
  equation_->setFont(big);
  equation_->setAlignment(Qt::AlignCenter);
  equation_->setStyleSheet("background: rgb(128, 64, 64); color: white; padding: 4px");
  boxes_ = new QLabel(this);
  boxes_->setObjectName("Boxes");
  boxes_->setAlignment(Qt::AlignCenter);
  input_ = new QLineEdit(this);
  input_->setObjectName("LineBox");
  // An empty or blank line is dropped before it reaches the session. Any other is cleared from the
  // box once judged, right or wrong, so the next can be typed at once.
  connect(input_, &QLineEdit::returnPressed, this, [this] {
    if (input_->text().trimmed().isEmpty()) return;
    AddLine(input_->text());
    input_->clear();
  });
  lines_ = new QTableWidget(0, 3, this);
  lines_->setObjectName("Lines");
  lines_->setHorizontalHeaderLabels(
      {QString::fromUtf8("السطر"), QString(), QString::fromUtf8("الحكم")});
  lines_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
  lines_->setColumnWidth(0, 200);
  lines_->setColumnWidth(1, 28);
  lines_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  lines_->setWordWrap(true);
  lines_->setSelectionMode(QAbstractItemView::NoSelection);
  // Tab leaves the table for the buttons, as in every other part of the window.
  lines_->setTabKeyNavigation(false);
  lines_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  sheet_ = new ClickSheet(this);
  connect(sheet_, &ClickSheet::Clicked, this, &PracticeWindow::ClickAt);
  status_ = new QLabel(this);
  status_->setObjectName("Status");
  status_->setWordWrap(true);
  hintText_ = new QLabel(this);
  hintText_->setObjectName("Hint");
  hintText_->setWordWrap(true);
  solution_ = new QPlainTextEdit(this);
  solution_->setObjectName("Solution");
  solution_->setReadOnly(true);
  hint_ = Button("تلميح", "HintButton", this);
  showSolution_ = Button("اعرض الحل", "ShowSolutionButton", this);
  next_ = Button("التالي", "NextButton", this);
  connect(hint_, &QPushButton::clicked, this, &PracticeWindow::ShowNextHint);
  connect(showSolution_, &QPushButton::clicked, this, &PracticeWindow::ShowSolution);
  connect(next_, &QPushButton::clicked, this, &PracticeWindow::NextExercise);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hint_);
  buttons->addWidget(showSolution_);
  buttons->addStretch();
  buttons->addWidget(next_);

  auto* work = new QVBoxLayout;
  work->addWidget(task_);
  work->addWidget(equation_);
  work->addWidget(boxes_);
  prompt_ = new QLabel(this);
  work->addWidget(prompt_);
  work->addWidget(input_);
  work->addWidget(lines_, 1);
  work->addWidget(sheet_, 0, Qt::AlignHCenter);
  work->addWidget(status_);
  work->addWidget(hintText_);
  work->addWidget(solution_);
  work->addLayout(buttons);

  barsPanel_ = new QWidget(this);
  barsPanel_->setObjectName("Bars");
  barsPanel_->setMinimumWidth(300);
  auto* panel = new QVBoxLayout(barsPanel_);
  barsTitle_ = new QLabel(QString::fromUtf8("مهاراتك"), barsPanel_);
  barsTitle_->setStyleSheet("font-weight: bold");
  panel->addWidget(barsTitle_);
  bars_ = new QGridLayout;
  panel->addLayout(bars_);
  mastered_ = new QLabel(barsPanel_);
  mastered_->setObjectName("MasteredSentence");
  mastered_->setWordWrap(true);
  mastered_->setStyleSheet("color: #007000; font-weight: bold; font-size: 12pt");
  panel->addWidget(mastered_);
  panel->addStretch();

  auto* body = new QHBoxLayout;
  body->addLayout(work, 1);
  body->addWidget(barsPanel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(notSaving_);
  layout->addLayout(body, 1);
  resize(900, 640);
}

// False means only that the name was empty or blank; true is returned even when NextExercise finds
// nothing to show. Starting again replaces the session, so a change of pupil takes effect here and
// not while typing the name.
bool PracticeWindow::Start() {
  const QString name = pupil_->currentText().trimmed();
  if (name.isEmpty()) {
    messages_.ShowMessage(kNoName);
    return false;
  }
  session_ = std::make_unique<PracticeSession>(store_.get(), FromQt(name), storeMessage_);
  // The search is exact and minds upper and lower case, so a name typed differently becomes an
  // entry of its own.
  if (pupil_->findText(name) < 0) pupil_->addItem(name);
  NextExercise();
  return true;
}

void PracticeWindow::NextExercise() {
  if (!session_) return;
  const QString command = section_->currentData().toString();
  // Null stands for all the sections together. The choice is read anew on each call, so a section
  // changed during practice counts from the next exercise.
  const sections::Section* section =
      command.isEmpty() ? nullptr : sections::FindSection(FromQt(command));
  if (!session_->Next(section)) {
    messages_.ShowMessage(kNoNewExercise);
    return;
  }
  ShowExercise();
}

void PracticeWindow::ShowExercise() {
  // A session that has no exercise yet is treated like no session: the rest of this method reads
  // the current section freely.
  const bool started = session_ && session_->Current().section;
  lines_->setRowCount(0);
  status_->clear();
  hintText_->clear();
  solution_->clear();
  solution_->setVisible(false);
  mastered_->clear();
  hintStage_ = 0;
  // A section without a checkProblem is answered by placing a point, so the sheet takes the place
  // of the line box and the table.
  const bool pair = started && !session_->Current().section->checkProblem;
  input_->setVisible(!pair);
  lines_->setVisible(!pair);
  sheet_->setVisible(pair);
  // Takes away the rings left by the exercise before.
  sheet_->Canvas().Clear();
  for (auto* control : std::initializer_list<QWidget*>{input_, hint_, showSolution_, next_})
    control->setEnabled(started);
  if (!started) {
    task_->setText(QString::fromUtf8("اختر اسمك والقسم ثم اضغط «ابدأ»"));
    prompt_->clear();
    equation_->clear();
    boxes_->clear();
    ShowBars();
    // Needed here too, so that a store that could not be opened is told before practice starts.
    AfterEvent();
    return;
  }
  const auto& exercise = session_->Current();
  const auto& set = exercise.section->exercises();
  task_->setText(ToQt(set.task) + "   (" + ToQt(sections::FindLevel(set, exercise.level)->name) +
                 ")");
  QStringList shown;
  for (const auto& line : set.textbook(exercise.boxes)) shown << Shown(line).trimmed();
  equation_->setText(shown.join('\n'));
  boxes_->setText(BoxesText(*exercise.section, exercise.boxes));
  prompt_->setText(ToQt(pair ? kClickPrompt : kLinePrompt));
  status_->setText(ToQt(kAimedAt) + SkillName(*exercise.section, exercise.aim));
  status_->setStyleSheet({});
  // AfterEvent finds each bar by its skill and uses it at once, so the bars of this section must
  // exist first.
  ShowBars();
  AfterEvent();
  if (!pair) input_->setFocus();
}

void PracticeWindow::ShowBars() {
  // Deleting a layout item does not delete its widget, so both are deleted. It is done at once,
  // not later, so that Bar cannot find an old bar with the same skill id.
  while (auto* item = bars_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  if (!session_ || !session_->Current().section) return;
  const auto& section = *session_->Current().section;
  barsTitle_->setText(QString::fromUtf8("مهاراتك في: ") + ToQt(section.menuCaption).trimmed());
  int row = 0;
  for (const auto& bar : session_->Bars(section)) {
    auto* name = new QLabel(ToQt(bar.name), barsPanel_);
    auto* value = new QProgressBar(barsPanel_);
    // The skill's id is the key by which Bar finds this widget again.
    value->setObjectName(ToQt(bar.id));
    value->setRange(0, 100);
    value->setMinimumWidth(110);
    bars_->addWidget(name, row, 0);
    bars_->addWidget(value, row, 1);
    ++row;
  }
}

// Looks the bar up by object name among the children of the panel; null when ShowBars made none
// for that skill.
QProgressBar* PracticeWindow::Bar(std::string_view skill) const {
  return barsPanel_->findChild<QProgressBar*>(ToQt(skill));
}

// The bars, the sentence for a skill just mastered, and whether saving goes on.
void PracticeWindow::AfterEvent() {
  if (session_ && session_->Current().section) {
    const auto& section = *session_->Current().section;
    for (const auto& bar : session_->Bars(section)) {
      auto* value = Bar(bar.id);
      // Mastery is a fraction and the bar counts to 100: 0.756 gives 75.6, shown as 76.
      // QProgressBar ignores a value outside its range.
      value->setValue(static_cast<int>(std::lround(bar.mastery * 100)));
      value->setStyleSheet(bar.mastered ? "QProgressBar { text-align: center; }"
                                          " QProgressBar::chunk { background: #6fcf6f; }"
                                        : "QProgressBar { text-align: center; }"
                                          " QProgressBar::chunk { background: #8fb4ea; }");
    }
    QStringList sentences;
    for (const auto id : session_->NewlyMastered())
      sentences << ToQt(kMasteredSentence) + SkillName(section, id);
    // Set only when there is something new, so earlier praise stays until ShowExercise clears it.
    if (!sentences.isEmpty()) mastered_->setText(sentences.join('\n'));
  }
  // The session's reason counts once there is a session, the store's message before that. The
  // store's notice is asked for only when neither gives a reason.
  std::string why = session_ ? session_->NotSaving() : storeMessage_;
  // Saved, but not where it belongs yet: the pupil is told so.
  if (why.empty() && store_) why = store_->Notice();
  notSaving_->setText(ToQt(why));
  notSaving_->setVisible(!why.empty());
}

void PracticeWindow::AddRow(const QString& line, check::Mark mark, const QString& reason) {
  // The count before the insertion is the index of the new row: the first line gets row 0 and is
  // numbered 1.
  const int row = lines_->rowCount();
  lines_->insertRow(row);
  // Numbered in the digits its lines are shown in, where Qt would number them in 0–9.
  lines_->setVerticalHeaderItem(row,
                                new QTableWidgetItem(Shown(std::to_string(row + 1)).trimmed()));
  const QColor colour = MarkColour(mark);
  const QString cells[] = {line, ToQt(check::MarkSymbol(mark)), reason};
  for (int column = 0; column < 3; ++column) {
    auto* cell = new QTableWidgetItem(cells[column]);
    cell->setForeground(colour);
    // Enabled alone: the cell can be neither edited nor selected.
    cell->setFlags(Qt::ItemIsEnabled);
    lines_->setItem(row, column, cell);
  }
  // Heights are fitted before scrolling, since a long reason wraps and makes the last row taller.
  lines_->resizeRowsToContents();
  lines_->scrollToBottom();
}

void PracticeWindow::AddLine(const QString& line) {
  if (!session_ || !session_->Current().section) return;
  const auto verdict = session_->Line(FromQt(line));
  // The table shows the line trimmed, though the session judged it as typed. A rounded line gets
  // the fixed sentence for rounding in place of the verdict's own reason.
  AddRow(Shown(FromQt(line.trimmed())), verdict.mark,
         verdict.mark == check::Mark::Rounded ? ToQt(check::reasons::kRounded)
                                              : Shown(verdict.reason));
  // After a wrong line the hints begin again, so the next press asks for stage 1.
  if (verdict.mark == check::Mark::Wrong) {
    hintStage_ = 0;
    hintText_->clear();
  }
  // Asked after the line is judged, so that it counts. Only the finished sentence is shown in
  // green; another closing text is red.
  const std::string closing = session_->Closing();
  status_->setText(Shown(closing));
  status_->setStyleSheet(closing == check::reasons::kFinished ? "color: #007000"
                                                              : "color: #b00000");
  AfterEvent();
}

// Each press asks for the next stage, up to 3, and later hints are added below the earlier ones.
// When a stage has no text, the skill aimed at is named instead and the stage jumps to 3: if stage
// 2 is empty, the second press names the skill and a third does nothing.
void PracticeWindow::ShowNextHint() {
  if (!session_ || !session_->Current().section || hintStage_ >= 3) return;
  std::string hint = session_->Hint(++hintStage_);
  if (hint.empty()) {
    hint = std::string(kThinkOf) +
           FromQt(SkillName(*session_->Current().section, session_->Current().aim));
    hintStage_ = 3;
  }
  const QString shown = hintStage_ == 1 ? QString() : hintText_->text() + "\n";
  hintText_->setText(shown + Shown(hint));
  AfterEvent();
}

void PracticeWindow::ShowSolution() {
  if (!session_ || !session_->Current().section) return;
  const std::string solution = session_->ShowSolution();
  QStringList lines;
  // Each line is converted by itself, so the line breaks of the solution are kept.
  for (const auto& line : ToQt(solution).split('\n')) lines << Shown(FromQt(line.trimmed()));
  solution_->setPlainText(lines.join('\n'));
  solution_->setVisible(true);
  const auto& exercise = session_->Current();
  // For a point exercise the answer is also ringed in green on the sheet, with the first two
  // values as x and y. Boxes that give no values leave the sheet as it is.
  if (!exercise.section->checkProblem)
    if (const auto values = sections::BoxValues(exercise.boxes))
      sheet_->MarkPoint((*values)[0], (*values)[1], true);
  AfterEvent();
}

// Clicks after the exercise is finished are ignored here, because the sheet itself stays enabled.
// A wrong click leaves its red ring, and the rings add up until ShowExercise clears the sheet.
void PracticeWindow::ClickAt(double x, double y) {
  if (!session_ || !session_->Current().section || session_->Finished()) return;
  const bool right = session_->Click(x, y);
  sheet_->MarkPoint(x, y, right);
  status_->setText(ToQt(right ? kPointPlaced : kPointElsewhere));
  status_->setStyleSheet(right ? "color: #007000" : "color: #b00000");
  AfterEvent();
}

void PracticeWindow::ShowProgressPage() {
  const QString name = pupil_->currentText().trimmed();
  if (name.isEmpty()) {
    messages_.ShowMessage(kNoName);
    return;
  }
  // Needs only a name, not a session. The page opens beside the practice without blocking it and
  // deletes itself when closed; the window keeps ownership of the store, which may be null.
  auto* page = new ProgressPage(store_.get(), FromQt(name), messages_, this);
  page->setAttribute(Qt::WA_DeleteOnClose);
  page->show();
}

}  // namespace zanbar::practice::ui
