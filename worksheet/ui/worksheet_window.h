// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "entry/core/messages.h"
#include "worksheet/ui/answered_worksheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextDocument;

namespace zanbar::worksheet::ui {

// "ورقة عمل": the teacher chooses a section, a level, how many and a seed, or a list file of
// their own; sees the first page; saves the worksheet as PDF or OpenDocument text, or prints it.
class WorksheetWindow : public QDialog {
  Q_OBJECT

 public:
  WorksheetWindow(entry::Messages& messages, QWidget* parent);
  ~WorksheetWindow() override;

  // The controls, for the tests as for the teacher.
  QComboBox* SectionChoice() const { return section_; }
  QComboBox* LevelChoice() const { return level_; }
  QSpinBox* CountChoice() const { return count_; }
  QLineEdit* SeedBox() const { return seed_; }
  QCheckBox* FromListChoice() const { return fromList_; }
  QLineEdit* ListFileBox() const { return listFile_; }
  QLabel* FirstPage() const { return firstPage_; }

  // Makes the worksheet from the choices and shows its first page; false when there is none
  // (the teacher was told why).
  bool MakeWorksheet();
  // Makes the worksheet and asks where to save it; false when nothing was written.
  bool SaveWorksheet();
  void PrintWorksheet();

  // The last worksheet made; null before the first.
  const QTextDocument* Document() const { return document_.get(); }

 private:
  void BuildControls();
  const sections::Section& ChosenSection() const;
  void ListLevels();
  std::optional<AnsweredWorksheet> Answered();
  void ChooseListFile();
  void ShowFirstPage();

  entry::Messages& messages_;
  QComboBox* section_ = nullptr;
  QComboBox* level_ = nullptr;
  QSpinBox* count_ = nullptr;
  QLineEdit* seed_ = nullptr;
  QCheckBox* fromList_ = nullptr;
  QLineEdit* listFile_ = nullptr;
  QLabel* firstPage_ = nullptr;
  std::unique_ptr<QTextDocument> document_;
};

}  // namespace zanbar::worksheet::ui
