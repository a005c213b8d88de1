// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "check/core/problem.h"
#include "check/core/verdict.h"
#include "entry/ui/window_design.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zanbar::check::ui {

// "تحقق من حلي": the section's equation, a box for the pupil's next line, and the lines so
// far, each marked. The checking itself is CheckWorking's; this window only shows it.
class CheckWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CheckWindow(Problem problem, QWidget* parent = nullptr);

  static const entry::ui::WindowDesign& Design();

  // The equation as the section's boxes state it now: every line is checked again.
  void SetProblem(Problem problem);
  // Checks the lines again, against problemNow(), whenever a box of the entry window changes.
  void FollowBoxes(QWidget* entryWindow, const std::function<Problem()>& problemNow);
  // The next stage of the hint for the latest wrong line, up to the corrected line.
  void ShowNextHint();
  // A line as Enter adds it.
  void AddLine(std::string_view line);
  void RemoveLastLine();
  void ClearLines();

  const CheckReport& Report() const { return report_; }
  QLineEdit* Input() const { return input_; }
  QTableWidget* Lines() const { return linesView_; }
  QLabel* Status() const { return status_; }
  QLabel* HintText() const { return hintText_; }
  QPushButton* HintButton() const { return hint_; }
  QPushButton* ShowSolutionButton() const { return showSolution_; }

 signals:
  // The pupil asks to see the program's own worked solution beside the working.
  void ShowSolutionRequested();

 private:
  void Recheck();
  void ShowVerdicts();

  Problem problem_;
  std::vector<std::string> lines_;
  CheckReport report_;
  int hintStage_ = 0;  // the stages of the hint shown so far
  QLabel* equation_;
  QLineEdit* input_;
  QTableWidget* linesView_;
  QLabel* status_;
  QLabel* hintText_;
  QPushButton* hint_;
  QPushButton* showSolution_;
  QPushButton* removeLast_;
  QPushButton* clear_;
};

}  // namespace zanbar::check::ui
