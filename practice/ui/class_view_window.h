// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "progress/core/class_view.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTabWidget;

namespace zanbar::progress::sql {
class SqlProgressStore;
}

namespace zanbar::practice::ui {

class WorkingReplay;

// «متابعة الفصل», the teacher's: behind the teacher's PIN (set the first time, kept only as its
// salted hash in the settings, [progress] teacher-pin), the class's pupils × skills as a table
// of mastery whose colours differ in lightness too, so a grey print tells them apart, the
// pupils who need help, the slips most of the class made with a line that showed each, the
// replay of the workings of the pupil chosen in the table, and the classes and their pupils
// managed. The view is printed (through the program's printing part), saved as PDF, and
// exported as CSV or as a spreadsheet.
class ClassViewWindow : public QDialog {
  Q_OBJECT

 public:
  // The store is the teacher's; null when it could not be opened, and `notOpened` says why.
  ClassViewWindow(std::unique_ptr<progress::sql::SqlProgressStore> store,
                  const std::string& notOpened, QWidget* parent);
  ~ClassViewWindow() override;

  QLineEdit* PinBox() const { return pin_; }
  QLineEdit* PinAgainBox() const { return pinAgain_; }
  QPushButton* OpenButton() const { return open_; }
  QLabel* PinMessage() const { return pinMessage_; }
  QComboBox* ClassChoice() const { return class_; }
  QTableWidget* Table() const { return table_; }
  QTableWidget* Slips() const { return slips_; }
  QLabel* HistoryTitle() const { return historyTitle_; }
  WorkingReplay* Replayed() const { return replay_; }
  QTabWidget* Lower() const { return lower_; }
  QLineEdit* NameBox() const { return name_; }
  QComboBox* MoveChoice() const { return moveTo_; }
  QLabel* Message() const { return message_; }
  bool Unlocked() const;

  // Checks the PIN typed (or sets it the first time); true when the view opens.
  bool Unlock();
  // Reads the classes and the chosen class anew.
  void Refresh();
  void ShowHistory(int row);

  // The classes and their pupils; each says in Message() what it did, or why not, in Arabic.
  // A new class, the chosen class's new name, a new pupil in the chosen class.
  bool AddClass(const QString& typed);
  bool RenameClass(const QString& typed);
  bool AddPupil(const QString& typed);
  // The pupil of the table's row into the class.
  bool MovePupil(int row, const QString& className);
  // The names of a text or CSV file into the chosen class.
  bool ImportNames(const QString& file);
  // Turns the managing controls off, saying why (the store's role may only read).
  void RefuseManagement(const QString& why);
  bool ManagementRefused() const { return !refusal_.isEmpty(); }

  // The printed view: the class, the date, the table with its bands and marks, the slips.
  QString PrintHtml() const;
  void PaintPages(QPagedPaintDevice& device) const;
  // Prints through the print dialog; false when the printing part cannot be loaded.
  bool Print();
  // The same pages as PDF; false with the reason in Message() when it cannot be written.
  bool SavePdf(const QString& file);
  // The class view as CSV, or as a spreadsheet for ".ods", as `zanbar progress export`.
  bool Export(const QString& file);

 private:
  QWidget* BuildManagement();
  // Runs a change of the store, then reads the classes anew; the failure told in Message().
  bool Change(const std::function<void()>& change, const QString& done);
  // The same for a change by the name typed (told as done and the name), which must be one; the
  // classes are read anew with `shown` chosen, or the name itself when it is empty.
  bool ChangeNamed(const QString& typed, const char* what,
                   const std::function<void(const std::string&)>& change, const QString& done,
                   const QString& shown);
  void Tell(const QString& text, bool failure);
  void ReadClasses(const QString& chosen);
  QString ChosenClass() const;

  std::unique_ptr<progress::sql::SqlProgressStore> store_;
  progress::ClassView view_;
  QString refusal_;
  QStackedWidget* pages_ = nullptr;
  QLineEdit *pin_ = nullptr, *pinAgain_ = nullptr;
  QPushButton* open_ = nullptr;
  QLabel* pinMessage_ = nullptr;
  QComboBox* class_ = nullptr;
  QTableWidget *table_ = nullptr, *slips_ = nullptr;
  QLabel* historyTitle_ = nullptr;
  WorkingReplay* replay_ = nullptr;
  QTabWidget* lower_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* moveTo_ = nullptr;
  QWidget* management_ = nullptr;
  QLabel* refusalLabel_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* storeMessage_ = nullptr;
};

}  // namespace zanbar::practice::ui
