// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "progress/core/class_view.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace zanbar::progress::sql {
class SqlProgressStore;
}

namespace zanbar::practice::ui {

// «متابعة الفصل», the teacher's: behind the teacher's PIN (set the first time, kept only as its
// salted hash in the settings, [progress] teacher-pin), the class's pupils × skills as a table
// of mastery whose colours differ in lightness too, so a grey print tells them apart, the
// pupils who need help, the slips most of the class made with a line that showed each, and
// the history of the pupil chosen in the table.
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
  QPlainTextEdit* History() const { return history_; }
  bool Unlocked() const;

  // Checks the PIN typed (or sets it the first time); true when the view opens.
  bool Unlock();
  // Reads the chosen class anew.
  void Refresh();
  void ShowHistory(int row);

 private:
  std::unique_ptr<progress::sql::SqlProgressStore> store_;
  progress::ClassView view_;
  QStackedWidget* pages_ = nullptr;
  QLineEdit *pin_ = nullptr, *pinAgain_ = nullptr;
  QPushButton* open_ = nullptr;
  QLabel* pinMessage_ = nullptr;
  QComboBox* class_ = nullptr;
  QTableWidget *table_ = nullptr, *slips_ = nullptr;
  QPlainTextEdit* history_ = nullptr;
  QLabel* storeMessage_ = nullptr;
};

}  // namespace zanbar::practice::ui
