// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/ui/working_replay.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "entry/core/reading_order.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "sections/common/core/exercise_set.h"
#include "sections/section_table.h"

namespace zanbar::practice::ui {

using entry::ui::ToQt;

// Replays stored workings line by line, and gives the titles and marks that the progress page also
// prints. The state is the chosen row of the list and shownEvents_, the number of lines on view.
// Choosing a row sets that number back to 1, a step changes it by one, and each then calls
// ShowReplay, which brings the number into range and builds the table again from the start. For a
// hint or a shown solution, the mark column has a word in place of the stored mark.
QString EventMark(const progress::ProgressEvent& event) {
  switch (event.kind) {
    case progress::EventKind::Hint:
      return QString::fromUtf8("تلميح");
    case progress::EventKind::Solution:
      return QString::fromUtf8("الحل");
    default:
      return ToQt(event.mark);
  }
}

QString ExerciseTitle(const progress::StoredExercise& exercise) {
  const auto* section = sections::FindSection(exercise.section);
  if (!section || !section->exercises) return ToQt(exercise.section + " " + exercise.exercise);
  // The split keeps empty parts, so a box left blank still counts: "1  3", with two spaces, gives
  // three values, the middle one empty.
  QStringList boxes = ToQt(exercise.exercise).split(' ');
  std::vector<std::string> values;
  for (const auto& box : boxes) values.push_back(entry::ui::FromQt(box));
  // The values go to textbook by position, so their number must fit the section's boxes. Two
  // stored values for a section of three boxes fall back to the plain title.
  if (values.size() != section->boxes.size())
    return ToQt(exercise.section + " " + exercise.exercise);
  QStringList shown;
  for (const auto& line : section->exercises().textbook(values))
    shown << ToQt(entry::ForDisplay(line, entry::ui::ShownDigits::Setting().Current())).trimmed();
  // An exercise of several lines, such as a system of equations, becomes one line here, to fit a
  // row of the list.
  return shown.join(QStringLiteral("   و   "));
}

WorkingReplay::WorkingReplay(QWidget* parent, Qt::Orientation exercisesToReplay,
                             const QString& exercisesTitle)
    : QWidget(parent),
      exercises_(new QListWidget(this)),
      replay_(new QTableWidget(0, 2, this)),
      place_(new QLabel(this)) {
  exercises_->setObjectName("Exercises");
  replay_->setObjectName("Replay");
  replay_->setHorizontalHeaderLabels({QString::fromUtf8("السطر"), QString()});
  replay_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  replay_->setColumnWidth(1, 60);
  replay_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  place_->setObjectName("ReplayPlace");
  // This also runs when the row is changed by the keyboard or by code, so a newly chosen working
  // starts at its first line and not at the count left by the last one.
  connect(exercises_, &QListWidget::currentRowChanged, this, [this] {
    shownEvents_ = 1;
    ShowReplay();
  });
  auto* back = new QPushButton(QString::fromUtf8("السطر السابق"), this);
  auto* forward = new QPushButton(QString::fromUtf8("السطر التالي"), this);
  connect(back, &QPushButton::clicked, this, &WorkingReplay::StepBack);
  connect(forward, &QPushButton::clicked, this, &WorkingReplay::StepForward);
  // The arrows point the way the lines are read: in right-to-left, ← is onward.
  for (const auto arrow : {Qt::Key_Left, Qt::Key_Right}) {
    auto* key = new QShortcut(QKeySequence(arrow), this);
    // The arrows act while the focus is in this widget or one of its children. With the default
    // context they would be taken from the rest of the window too, such as a text box beside the
    // replay.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, this, [this, arrow] {
      // True for the left arrow in right-to-left and for the right arrow in left-to-right, the two
      // cases that mean onward. The direction is read at each key press, so a later change of
      // layout is followed.
      if ((arrow == Qt::Key_Left) == (layoutDirection() == Qt::RightToLeft))
        StepForward();
      else
        StepBack();
    });
  }

  auto* steps = new QHBoxLayout;
  steps->addWidget(back);
  steps->addWidget(forward);
  steps->addWidget(place_, 1);
  auto* exercises = new QVBoxLayout;
  exercises->addWidget(new QLabel(exercisesTitle, this));
  exercises->addWidget(exercises_, 1);
  auto* both = new QBoxLayout(exercisesToReplay == Qt::Vertical ? QBoxLayout::TopToBottom
                                                                : QBoxLayout::LeftToRight);
  both->addLayout(exercises, 1);
  both->addWidget(replay_, 2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(both, 1);
  layout->addLayout(steps);
}

void WorkingReplay::SetWorkings(std::vector<progress::StoredExercise> workings) {
  workings_ = std::move(workings);
  // Clearing and filling the list can change its current row, which would call ShowReplay while
  // the list and workings_ do not yet match. The signals are held back and ShowReplay is called
  // once at the end.
  exercises_->blockSignals(true);
  exercises_->clear();
  for (const auto& exercise : workings_)
    exercises_->addItem(ExerciseTitle(exercise) + QStringLiteral("  ✓ ") +
                        entry::ui::Shown(std::to_string(
                            std::count_if(exercise.events.begin(), exercise.events.end(),
                                          [](const auto& event) { return event.mark == "✓"; }))));
  exercises_->setCurrentRow(workings_.empty() ? -1 : 0);
  exercises_->blockSignals(false);
  shownEvents_ = 1;
  ShowReplay();
}

void WorkingReplay::ShowReplay() {
  const int row = exercises_->currentRow();
  replay_->setRowCount(0);
  if (row < 0 || row >= static_cast<int>(workings_.size())) return place_->clear();
  const auto& events = workings_[static_cast<size_t>(row)].events;
  shownEvents_ = std::clamp(shownEvents_, 1, static_cast<int>(events.size()));
  for (int index = 0; index < shownEvents_; ++index) {
    const auto& event = events[static_cast<size_t>(index)];
    replay_->insertRow(index);
    // Numbered in the chosen digits, where Qt would number the lines in 0–9.
    replay_->setVerticalHeaderItem(
        index, new QTableWidgetItem(entry::ui::Shown(std::to_string(index + 1))));
    const std::string text = event.kind == progress::EventKind::Solution
                                 ? event.text.substr(0, event.text.find('\r'))
                                 : event.text;
    auto* line = new QTableWidgetItem(
        ToQt(entry::ForDisplay(text, entry::ui::ShownDigits::Setting().Current())));
    auto* mark = new QTableWidgetItem(EventMark(event));
    // The colour follows the stored mark, not the word shown in the column: green for ✓, red for
    // ✗, and grey for any other mark.
    const QColor colour = event.mark == "✓"   ? QColor(0, 128, 0)
                          : event.mark == "✗" ? QColor(192, 0, 0)
                                              : QColor(96, 96, 96);
    line->setForeground(colour);
    mark->setForeground(colour);
    replay_->setItem(index, 0, line);
    replay_->setItem(index, 1, mark);
  }
  // The newest line is the last row, so a long working stays scrolled to the line just added.
  replay_->scrollToBottom();
  place_->setText(entry::ui::Shown("السطر " + std::to_string(shownEvents_) + " من " +
                                   std::to_string(events.size())));
}

// The count may pass the end for a moment: on the last of 5 lines it becomes 6, and ShowReplay
// sets it back to 5. As the corrected count is stored, extra presses do not pile up, and one step
// back then shows 4.
void WorkingReplay::StepForward() {
  ++shownEvents_;
  ShowReplay();
}

void WorkingReplay::StepBack() {
  --shownEvents_;
  ShowReplay();
}

}  // namespace zanbar::practice::ui
