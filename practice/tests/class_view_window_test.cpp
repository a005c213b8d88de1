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
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>

#include "entry/ui/shown_numbers.h"
#include "practice/tests/class_management_script.h"
#include "practice/ui/working_replay.h"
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

// A shown text without the marks that keep its numbers in reading order.
QString Plain(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("[\u2066-\u2069\u2009]")));
}

TEST_F(ClassViewTest, ShowsMasteryInBandsWhoNeedsHelpTheSlipsAndAHistory) {
  ClassViewWindow window(ClassOf(folder.filePath("p.sqlite")), {}, nullptr);
  window.PinBox()->setText("4821");
  window.PinAgainBox()->setText("4821");
  ASSERT_TRUE(window.Unlock());
  EXPECT_EQ(window.ClassChoice()->currentText(), "الأول أ");
  auto* table = window.Table();
  ASSERT_EQ(table->rowCount(), 3);
  ASSERT_EQ(table->columnCount(), 4);  // pupil, needs help, attempts, linear move-term
  // Rows by name (bytes): سارة, عمر, ليلى.
  EXPECT_EQ(table->item(0, 0)->text(), "سارة");
  EXPECT_EQ(Plain(table->verticalHeaderItem(2)->text()), "3");
  EXPECT_EQ(Plain(table->item(0, 3)->text()), "10%");
  EXPECT_EQ(Plain(table->item(0, 2)->text()), "25");
  EXPECT_EQ(table->item(0, 1)->text(), "يحتاج مساعدة");
  EXPECT_EQ(table->item(1, 1)->text(), "");
  EXPECT_EQ(Plain(table->item(2, 3)->text()), "✓ 97%");
  // The three bands are apart in lightness, so a grey print tells them apart.
  const int mastered = table->item(2, 3)->background().color().lightness();
  const int onTheWay = table->item(1, 3)->background().color().lightness();
  const int notYet = table->item(0, 3)->background().color().lightness();
  EXPECT_GT(onTheWay - mastered, 60);
  EXPECT_GT(notYet - onTheWay, 60);
  ASSERT_EQ(window.Slips()->rowCount(), 1);
  // The slip named by its title, for the teacher.
  EXPECT_EQ(window.Slips()->item(0, 0)->text(), "خطية: نقل حد دون تغيير إشارته");
  EXPECT_EQ(Plain(window.Slips()->item(0, 1)->text()), "2");
  EXPECT_EQ(Plain(window.Slips()->item(0, 2)->text()), "2س=7+3");
  // عمر's working, replayed a line at a time.
  window.ShowHistory(1);
  EXPECT_TRUE(window.HistoryTitle()->text().contains("عمر"));
  auto& replayed = *window.Replayed();
  ASSERT_EQ(replayed.Exercises()->count(), 1);
  ASSERT_EQ(replayed.Replay()->rowCount(), 1);
  replayed.StepForward();
  replayed.StepForward();
  ASSERT_EQ(replayed.Replay()->rowCount(), 2);
  for (int line = 0; line < 2; ++line) {
    // Shown with its parts isolated, so the marks of direction around them are passed over.
    EXPECT_EQ(replayed.Replay()->item(line, 0)->text().remove(
                  QRegularExpression("[\\x{2066}-\\x{2069}]")),
              "2س=7+3");
    EXPECT_EQ(replayed.Replay()->item(line, 1)->text(), "✗");
  }
  replayed.StepBack();
  EXPECT_EQ(replayed.Replay()->rowCount(), 1);
}

TEST_F(ClassViewTest, ManagesTheClassesAndTheirPupils) {
  const QString file = folder.filePath("p.sqlite");
  {
    ClassViewWindow window(ClassOf(file), {}, nullptr);
    window.PinBox()->setText("4821");
    window.PinAgainBox()->setText("4821");
    ASSERT_TRUE(window.Unlock());
    testing::ManageTheClassAsScripted(window, folder);
  }
  SqlProgressStore store(file);
  EXPECT_EQ(store.Classes(), (std::vector<std::string>{"الأول أ", "الثاني ب"}));
  std::vector<std::string> second;
  for (const auto& row : store.ReadClassView("الثاني ب").rows) second.push_back(row.pupil);
  // By name (bytes): خالد, سارة, هدى, يوسف.
  EXPECT_EQ(second, (std::vector<std::string>{"خالد", "سارة", "هدى", "يوسف"}));
}

// With only the pupils' role on the school's server, the controls are off and say why.
TEST_F(ClassViewTest, ManagingIsRefusedWithThePupilsServiceOnly) {
  QSettings settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/zanbar/zanbar.conf"),
                     QSettings::IniFormat);
  EXPECT_EQ(progress::sql::ClassManagementRefusal(), "");
  settings.setValue("progress/service", "lab");
  settings.sync();
  const std::string refusal = progress::sql::ClassManagementRefusal();
  EXPECT_NE(refusal.find("teacher-service"), std::string::npos);
  settings.setValue("progress/teacher-service", "lab-teacher");
  settings.sync();
  EXPECT_EQ(progress::sql::ClassManagementRefusal(), "");

  ClassViewWindow window(ClassOf(folder.filePath("p.sqlite")), {}, nullptr);
  window.RefuseManagement(QString::fromStdString(refusal));
  window.PinBox()->setText("4821");
  window.PinAgainBox()->setText("4821");
  ASSERT_TRUE(window.Unlock());
  EXPECT_FALSE(window.NameBox()->isEnabled());
  EXPECT_FALSE(window.MoveChoice()->isEnabled());
  EXPECT_FALSE(window.AddClass("الثاني"));
  EXPECT_EQ(window.Message()->text().toStdString(), refusal);
  EXPECT_EQ(window.ClassChoice()->count(), 2);  // every pupil, الأول أ
}

// In Arabic-Indic digits every number of the view is written in them, the percentages with the
// Arabic percent sign, the rows numbered in them too.
TEST_F(ClassViewTest, ShowsItsNumbersInTheChosenDigits) {
  auto& digits = entry::ui::ShownDigits::Setting();
  digits.Choose(entry::Digits::ArabicIndic);
  ClassViewWindow window(ClassOf(folder.filePath("p.sqlite")), {}, nullptr);
  window.PinBox()->setText("4821");
  window.PinAgainBox()->setText("4821");
  const bool unlocked = window.Unlock();
  const QString mastered = unlocked ? Plain(window.Table()->item(2, 3)->text()) : QString();
  const QString attempts = unlocked ? Plain(window.Table()->item(0, 2)->text()) : QString();
  const QString row = unlocked ? Plain(window.Table()->verticalHeaderItem(2)->text()) : QString();
  const QString printed = unlocked ? Plain(window.PrintHtml()) : QString();
  digits.Choose(entry::Digits::Western);
  ASSERT_TRUE(unlocked);
  EXPECT_EQ(mastered, "✓ ٩٧٪");
  EXPECT_EQ(attempts, "٢٥");
  EXPECT_EQ(row, "٣");
  EXPECT_TRUE(printed.contains("✓ ٩٧٪"));
  EXPECT_FALSE(printed.contains("97%"));
}

// The pupil's working, once its tab is chosen, has half the height for its lines at least.
TEST_F(ClassViewTest, AReplayedWorkingGetsRoomForItsLines) {
  ClassViewWindow window(ClassOf(folder.filePath("p.sqlite")), {}, nullptr);
  window.PinBox()->setText("4821");
  window.PinAgainBox()->setText("4821");
  ASSERT_TRUE(window.Unlock());
  window.resize(1000, 700);
  window.show();
  auto* split = window.findChild<QSplitter*>();
  auto* tabs = window.findChild<QTabWidget*>();
  ASSERT_TRUE(split && tabs);
  ASSERT_LT(split->sizes().value(1), split->sizes().value(0));
  tabs->setCurrentIndex(1);
  EXPECT_GE(split->sizes().value(1) + 1, split->sizes().value(0));
}

// The printed pages and the PDF have the class, each pupil, the marks and the slips; the CSV and
// the spreadsheet are the command line's.
TEST_F(ClassViewTest, PrintsSavesAPdfAndExports) {
  ClassViewWindow window(ClassOf(folder.filePath("p.sqlite")), {}, nullptr);
  window.PinBox()->setText("4821");
  window.PinAgainBox()->setText("4821");
  ASSERT_TRUE(window.Unlock());
  QTextDocument printed;
  printed.setHtml(window.PrintHtml());
  const QString text = Plain(printed.toPlainText());
  for (const char* part : {"متابعة الفصل: الأول أ", "سارة", "عمر", "ليلى", "✓ 97%", "60%", "10%",
                           "يحتاج مساعدة", "أكثر الأخطاء في الفصل", "2س=7+3"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
  EXPECT_EQ(text.count("يحتاج مساعدة"), 2);  // the column's heading and سارة

  const QString pdf = folder.filePath("class.pdf");
  ASSERT_TRUE(window.SavePdf(pdf));
  QFile written(pdf);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.read(5) == "%PDF-");
  QProcess toText;
  toText.start("pdftotext", {"-layout", pdf, "-"});
  if (toText.waitForFinished(60000) && toText.exitCode() == 0) {
    // The letters as pdftotext gives them are the shaped ones, between direction marks.
    const QString pages = QString::fromUtf8(toText.readAllStandardOutput())
                              .normalized(QString::NormalizationForm_KC)
                              .remove(QRegularExpression(QStringLiteral(
                                  "[\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}\\x{2009}]")));
    for (const char* part : {"سارة", "عمر", "ليلى", "97%", "يحتاج مساعدة"})
      EXPECT_TRUE(pages.contains(QString::fromUtf8(part))) << part << "\n" << pages.toStdString();
  }
  EXPECT_FALSE(window.SavePdf(folder.filePath("no-such-folder/class.pdf")));
  EXPECT_TRUE(window.Message()->text().startsWith("تعذر كتابة الملف"));

  const QString csv = folder.filePath("class.csv");
  ASSERT_TRUE(window.Export(csv));
  QFile exported(csv);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(exported.readAll()).split("\r\n");
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[0], "التلميذ,الفصل,linear move-term,المحاولات,الأخطاء,يحتاج مساعدة");
  EXPECT_EQ(lines[1], "سارة,الأول أ,0.100,25,25,نعم");
  const QString ods = folder.filePath("class.ods");
  ASSERT_TRUE(window.Export(ods));
  QFile spreadsheet(ods);
  ASSERT_TRUE(spreadsheet.open(QIODevice::ReadOnly));
  EXPECT_TRUE(spreadsheet.read(2) == "PK");
  EXPECT_FALSE(window.Export(folder.filePath("no-such-folder/class.csv")));
}

}  // namespace
}  // namespace zanbar::practice::ui
