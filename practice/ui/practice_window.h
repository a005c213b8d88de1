// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "entry/core/messages.h"
#include "practice/core/practice_session.h"
#include "progress/core/progress_store.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace zanbar::practice::ui {

class ClickSheet;

// "تمرّن": the pupil picks their name (or adds it) and a section, or every section, and gets
// one exercise at a time, chosen for them; each line of the working is judged as it is
// written, and beside it a bar for each skill of the section fills as its mastery grows.
// Everything is stored as it happens; a store that cannot be used leaves practice going
// without saving, and the window says so.
class PracticeWindow : public QDialog {
  Q_OBJECT

 public:
  // The store is the pupil's progress store; null when it could not be opened, and then
  // `notSaving` says why.
  PracticeWindow(std::unique_ptr<progress::ProgressStore> store, std::string notSaving,
                 entry::Messages& messages, QWidget* parent);
  ~PracticeWindow() override;

  // The controls, for the tests as for the pupil.
  QComboBox* PupilChoice() const { return pupil_; }
  QComboBox* SectionChoice() const { return section_; }
  QLineEdit* LineBox() const { return input_; }
  QTableWidget* Lines() const { return lines_; }
  ClickSheet* Sheet() const { return sheet_; }
  QLabel* Equation() const { return equation_; }
  QLabel* Status() const { return status_; }
  QLabel* HintText() const { return hintText_; }
  QLabel* MasteredSentence() const { return mastered_; }
  QLabel* NotSavingText() const { return notSaving_; }
  QPlainTextEdit* Solution() const { return solution_; }
  // The bar of a skill of the exercise's section, by its id; null for none.
  QProgressBar* Bar(std::string_view skill) const;
  const PracticeSession* Session() const { return session_.get(); }

  // Starts practising as the chosen pupil; false when no name is given (the pupil is told).
  bool Start();
  void NextExercise();
  void AddLine(const QString& line);
  void ShowNextHint();
  void ShowSolution();
  void ClickAt(double x, double y);
  void ShowProgressPage();

 private:
  void BuildControls();
  void ShowExercise();
  void ShowBars();
  void AfterEvent();
  void AddRow(const QString& line, check::Mark mark, const QString& reason);

  std::unique_ptr<progress::ProgressStore> store_;
  std::string storeMessage_;
  entry::Messages& messages_;
  std::unique_ptr<PracticeSession> session_;
  int hintStage_ = 0;
  QComboBox* pupil_ = nullptr;
  QComboBox* section_ = nullptr;
  QLabel* notSaving_ = nullptr;
  QLabel* task_ = nullptr;
  QLabel* equation_ = nullptr;
  QLabel* boxes_ = nullptr;
  QLabel* prompt_ = nullptr;
  QLineEdit* input_ = nullptr;
  QTableWidget* lines_ = nullptr;
  ClickSheet* sheet_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* hintText_ = nullptr;
  QPlainTextEdit* solution_ = nullptr;
  QPushButton* hint_ = nullptr;
  QPushButton* showSolution_ = nullptr;
  QPushButton* next_ = nullptr;
  QWidget* barsPanel_ = nullptr;
  QGridLayout* bars_ = nullptr;
  QLabel* barsTitle_ = nullptr;
  QLabel* mastered_ = nullptr;
};

}  // namespace zanbar::practice::ui
