// SPDX-License-Identifier: GPL-3.0-or-later
// «متابعة الفصل»: the teacher's PIN is set once (only its hash kept) and then asked for; the view
// shows each pupil's mastery in bands that differ in lightness, who needs help, the slips most
// of the class made, and a pupil's history.
#include "practice/ui/class_view_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include "progress/core/teacher_pin.h"
#include "progress/sql/open_store.h"
#include "progress/sql/sql_progress_store.h"

namespace zanbar::practice::ui {
namespace {

using progress::sql::SqlProgressStore;

std::unique_ptr<SqlProgressStore> ClassOf(const QString& file) {
  auto store = std::make_unique<SqlProgressStore>(file);
  const char* names[] = {"ليلى", "عمر", "سارة"};
  const double known[] = {0.97, 0.6, 0.1};
  for (int pupil = 0; pupil < 3; ++pupil) {
    store->PutInClass(names[pupil], "الأول أ");
    const progress::MasteryChange change[] = {{"linear", "move-term", known[pupil]}};
    // سارة: 25 lines, every one with the sign slip.
    const int lines = pupil == 2 ? 25 : 2;
    for (int line = 1; line <= lines; ++line)
      store->Record({.pupil = names[pupil],
                     .section = "linear",
                     .exercise = "2 3 7",
                     .lineNumber = line,
                     .text = "2س=7+3",
                     .mark = "✗",
                     .slip = pupil == 0 ? "" : "sign-not-changed",
                     .skills = "move-term"},
                    change);
  }
  return store;
}

class ClassViewTest : public ::testing::Test {
 protected:
  void TearDown() override {
    QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/zanbar/zanbar.conf"),
              QSettings::IniFormat)
        .remove(QStringLiteral("progress"));
  }
  QTemporaryDir folder;
};

TEST_F(ClassViewTest, ThePinIsSetOnceThenAskedFor) {
  {
    ClassViewWindow window(ClassOf(folder.filePath("p.sqlite")), {}, nullptr);
    window.PinBox()->setText("12");
    window.PinAgainBox()->setText("12");
    EXPECT_FALSE(window.Unlock());
    window.PinBox()->setText("4821");
    window.PinAgainBox()->setText("4812");
    EXPECT_FALSE(window.Unlock());
    EXPECT_FALSE(window.PinMessage()->text().isEmpty());
    window.PinAgainBox()->setText("4821");
    EXPECT_TRUE(window.Unlock());
  }
  const QString kept = progress::sql::ProgressSetting("teacher-pin");
  EXPECT_TRUE(kept.startsWith("$argon2id$"));
  EXPECT_FALSE(kept.contains("4821"));
  ClassViewWindow window(nullptr, "تعذر", nullptr);
  EXPECT_FALSE(window.PinAgainBox()->isVisibleTo(&window));
  window.PinBox()->setText("1111");
  EXPECT_FALSE(window.Unlock());
  EXPECT_FALSE(window.Unlocked());
  window.PinBox()->setText("4821");
  EXPECT_TRUE(window.Unlock());
}

// A PIN the computer's settings set is asked for, whatever the user's own file says.
TEST_F(ClassViewTest, TheComputersPinWinsOverTheUsers) {
  QTemporaryDir computer;
  const QByteArray userFolders = qgetenv("XDG_CONFIG_DIRS");
  qputenv("XDG_CONFIG_DIRS", QFile::encodeName(computer.path()));
  QSettings(computer.filePath("zanbar/zanbar.conf"), QSettings::IniFormat)
      .setValue("progress/teacher-pin", QString::fromStdString(*progress::HashPin("9999")));
  QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                QStringLiteral("/zanbar/zanbar.conf"),
            QSettings::IniFormat)
      .setValue("progress/teacher-pin", QString::fromStdString(*progress::HashPin("4821")));
  ClassViewWindow window(nullptr, {}, nullptr);
  window.PinBox()->setText("4821");
  EXPECT_FALSE(window.Unlock());
  window.PinBox()->setText("9999");
  EXPECT_TRUE(window.Unlock());
  qputenv("XDG_CONFIG_DIRS", userFolders);
}

TEST_F(ClassViewTest, ShowsMasteryInBandsWhoNeedsHelpTheSlipsAndAHistory) {
  ClassViewWindow window(ClassOf(folder.filePath("p.sqlite")), {}, nullptr);
  window.PinBox()->setText("4821");
  window.PinAgainBox()->setText("4821");
  ASSERT_TRUE(window.Unlock());
  EXPECT_EQ(window.ClassChoice()->currentText(), "الأول أ");
  auto* table = window.Table();
  ASSERT_EQ(table->rowCount(), 3);
  ASSERT_EQ(table->columnCount(), 4);  // pupil, linear move-term, attempts, needs help
  // Rows by name (bytes): سارة, عمر, ليلى.
  EXPECT_EQ(table->item(0, 0)->text(), "سارة");
  EXPECT_EQ(table->item(0, 1)->text(), "10%");
  EXPECT_EQ(table->item(0, 2)->text(), "25");
  EXPECT_EQ(table->item(0, 3)->text(), "يحتاج مساعدة");
  EXPECT_EQ(table->item(1, 3)->text(), "");
  EXPECT_EQ(table->item(2, 1)->text(), "✓ 97%");
  // The three bands are apart in lightness, so a grey print tells them apart.
  const int mastered = table->item(2, 1)->background().color().lightness();
  const int onTheWay = table->item(1, 1)->background().color().lightness();
  const int notYet = table->item(0, 1)->background().color().lightness();
  EXPECT_GT(onTheWay - mastered, 60);
  EXPECT_GT(notYet - onTheWay, 60);
  ASSERT_EQ(window.Slips()->rowCount(), 1);
  EXPECT_EQ(window.Slips()->item(0, 1)->text(), "2");
  EXPECT_EQ(window.Slips()->item(0, 2)->text(), "2س=7+3");
  window.ShowHistory(1);
  EXPECT_TRUE(window.History()->toPlainText().contains("عمر"));
  EXPECT_EQ(window.History()->toPlainText().count("2س=7+3"), 2);
}

}  // namespace
}  // namespace zanbar::practice::ui
