// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "entry/core/messages.h"
#include "progress/core/progress_store.h"

class QLabel;
class QListWidget;
class QTableWidget;
class QTextBrowser;

namespace zanbar::practice::ui {

// A pupil's own progress: each skill's mastery, the exercises done, and each working replayed
// line by line with its marks; exported to PDF.
class ProgressPage : public QDialog {
  Q_OBJECT

 public:
  // A null store shows that the progress cannot be read.
  ProgressPage(progress::ProgressStore* store, std::string pupil, entry::Messages& messages,
               QWidget* parent);

  QTextBrowser* Summary() const { return summary_; }
  QListWidget* Exercises() const { return exercises_; }
  QTableWidget* Replay() const { return replay_; }
  QLabel* ReplayPlace() const { return place_; }

  // Shows one more, or one fewer, line of the chosen working.
  void StepForward();
  void StepBack();
  // Asks where, then writes the page as PDF; false when nothing was written.
  bool ExportPdf();
  // The whole page, every working in full, as the PDF holds it.
  QString Html() const;

 private:
  void ShowReplay();

  std::string pupil_;
  entry::Messages& messages_;
  progress::PupilRecord record_;
  std::vector<progress::StoredExercise> workings_;
  std::string unreadable_;  // why the progress could not be read; empty when it was
  int shownEvents_ = 0;
  QTextBrowser* summary_;
  QListWidget* exercises_;
  QTableWidget* replay_;
  QLabel* place_;
};

}  // namespace zanbar::practice::ui
