// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "entry/core/messages.h"
#include "progress/core/progress_store.h"

class QTextBrowser;

namespace zanbar::practice::ui {

class WorkingReplay;

// A pupil's own progress: each skill's mastery, the exercises done, and each working replayed
// line by line with its marks; exported to PDF.
class ProgressPage : public QDialog {
  Q_OBJECT

 public:
  // A null store shows that the progress cannot be read.
  ProgressPage(progress::ProgressStore* store, std::string pupil, entry::Messages& messages,
               QWidget* parent);

  QTextBrowser* Summary() const { return summary_; }
  WorkingReplay* Replayed() const { return replay_; }
  // Asks where, then writes the page as PDF; false when nothing was written.
  bool ExportPdf();
  // The whole page, every working in full, as the PDF holds it.
  QString Html() const;

 private:
  std::string pupil_;
  entry::Messages& messages_;
  progress::PupilRecord record_;
  std::vector<progress::StoredExercise> workings_;
  std::string unreadable_;  // why the progress could not be read; empty when it was
  QTextBrowser* summary_;
  WorkingReplay* replay_;
};

}  // namespace zanbar::practice::ui
