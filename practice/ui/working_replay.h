// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "progress/core/progress_store.h"

class QLabel;
class QListWidget;
class QTableWidget;

namespace zanbar::practice::ui {

// The exercise as the textbook gives it, or its section and boxes for one this program no
// longer knows.
QString ExerciseTitle(const progress::StoredExercise& exercise);
// What an event is, in the working's mark column: its mark (✓ ✗ ≈ ؟ –), or a hint or a
// solution shown.
QString EventMark(const progress::ProgressEvent& event);

// A pupil's workings replayed: the exercises worked, and the chosen one's lines shown one at a
// time with their marks, a line more or fewer by the buttons or the arrow keys (the reading
// direction's: ← the next line, → the one before, in right-to-left).
class WorkingReplay : public QWidget {
  Q_OBJECT

 public:
  // The exercises above their replay, or beside it for a short place, under a title that
  // speaks to the pupil unless another is given (the teacher's view names the pupil).
  explicit WorkingReplay(
      QWidget* parent, Qt::Orientation exercisesToReplay = Qt::Vertical,
      const QString& exercisesTitle = QString::fromUtf8("التمارين التي حللتها:"));

  // The workings to replay; the first is chosen, with its first line shown.
  void SetWorkings(std::vector<progress::StoredExercise> workings);

  QListWidget* Exercises() const { return exercises_; }
  QTableWidget* Replay() const { return replay_; }
  QLabel* ReplayPlace() const { return place_; }

  // Shows one more, or one fewer, line of the chosen working.
  void StepForward();
  void StepBack();

 private:
  void ShowReplay();

  std::vector<progress::StoredExercise> workings_;
  int shownEvents_ = 0;
  QListWidget* exercises_;
  QTableWidget* replay_;
  QLabel* place_;
};

}  // namespace zanbar::practice::ui
