// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <atomic>
#include <optional>

#include "entry/core/messages.h"
#include "worksheet/core/answered_worksheet.h"
#include "worksheet/core/worksheet_sheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace zanbar::worksheet::ui {

// "ورقة عمل": the teacher chooses a section, a level, how many and a seed, or a list file of
// their own, the sheet's title and which parts to write; sees the first page as it prints;
// saves the worksheet as PDF or OpenDocument text, or prints it. The list is read and the
// exercises answered away from the window's thread, with their progress and a cancel button.
class WorksheetWindow : public QDialog {
  Q_OBJECT

 public:
  WorksheetWindow(entry::Messages& messages, QWidget* parent);
  ~WorksheetWindow() override;

  // The controls, for the tests as for the teacher.
  QComboBox* SectionChoice() const { return section_; }
  QComboBox* LevelChoice() const { return level_; }
  QLabel* LevelTold() const { return levelTold_; }
  QSpinBox* CountChoice() const { return count_; }
  QSpinBox* VersionsChoice() const { return versions_; }
  QLineEdit* SeedBox() const { return seed_; }
  QCheckBox* FromListChoice() const { return fromList_; }
  QLineEdit* ListFileBox() const { return listFile_; }
  QLineEdit* TitleBox() const { return title_; }
  QComboBox* PartsChoice() const { return parts_; }
  QLabel* FirstPage() const { return firstPage_; }
  QProgressBar* ProgressBar() const { return progress_; }
  QPushButton* CancelButton() const { return cancel_; }

  // The section chosen, as the main window opens the window on its open section.
  void ChooseSection(const sections::Section& section);

  // Makes the worksheet from the choices and shows its first page; false when there is none
  // (the teacher was told why) or the teacher cancelled it.
  bool MakeWorksheet();
  // Makes the worksheet and asks where to save it; false when nothing was written.
  bool SaveWorksheet();
  void PrintWorksheet();

  // The worksheet made last, until it is written or printed; none before.
  const std::optional<AnsweredWorksheet>& Worksheet() const { return worksheet_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  const sections::Section& ChosenSection() const;
  WorksheetParts ChosenParts() const;
  void ListLevels();
  void TellLevel();
  std::optional<AnsweredWorksheet> Answered(int version);
  int Versions() const;
  AnsweredWorksheet AnswerAway(
      const std::function<AnsweredWorksheet(const Progress&, const std::atomic<bool>*)>& work);
  void ChooseListFile();
  void ShowFirstPage();
  void SetBusy(bool busy);

  entry::Messages& messages_;
  QComboBox* section_ = nullptr;
  QComboBox* level_ = nullptr;
  QLabel* levelTold_ = nullptr;
  QSpinBox* count_ = nullptr;
  QSpinBox* versions_ = nullptr;
  QLineEdit* seed_ = nullptr;
  QCheckBox* fromList_ = nullptr;
  QLineEdit* listFile_ = nullptr;
  QLineEdit* title_ = nullptr;
  QComboBox* parts_ = nullptr;
  QLabel* firstPage_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::vector<QWidget*> choices_;  // disabled while a worksheet is made
  std::atomic<bool> cancelled_ = false;
  bool busy_ = false;
  std::optional<AnsweredWorksheet> worksheet_;
};

}  // namespace zanbar::worksheet::ui
