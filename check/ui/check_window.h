// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "check/core/problem.h"
#include "entry/ui/window_design.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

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
  // A line as Enter adds it.
  void AddLine(std::string_view line);
  void RemoveLastLine();
  void ClearLines();

  const CheckReport& Report() const { return report_; }
  QLineEdit* Input() const { return input_; }
  QListWidget* List() const { return list_; }
  QLabel* Status() const { return status_; }
  QPushButton* ShowSolutionButton() const { return showSolution_; }

 signals:
  // The pupil asks to see the program's own worked solution beside the working.
  void ShowSolutionRequested();

 private:
  void Recheck();

  Problem problem_;
  std::vector<std::string> lines_;
  CheckReport report_;
  QLabel* equation_;
  QLineEdit* input_;
  QListWidget* list_;
  QLabel* status_;
  QPushButton* showSolution_;
  QPushButton* removeLast_;
  QPushButton* clear_;
};

}  // namespace zanbar::check::ui
