// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window and the progress page, driven offscreen as a pupil would: a name, a
// section, lines typed with Enter, the hint, a click on the sheet, the page replayed and
// exported; and the File menu's and the chooser's ways in.
#include "practice/ui/practice_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <sstream>

#include "check/core/reasons.h"
#include "entry/tests/recording_messages.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "graph/ui/sheet_picture.h"
#include "output/tests/scripted_dialogs.h"
#include "practice/ui/click_sheet.h"
#include "practice/ui/progress_page.h"
#include "practice/ui/working_replay.h"
#include "progress/sql/kept_lines_store.h"
#include "progress/sql/sql_progress_store.h"
#include "sections/common/core/skill_set.h"
#include "sections/section_table.h"

namespace zanbar::practice::ui {
namespace {

using entry::ui::FromQt;
using entry::ui::ToQt;

// Drives the practice window and the progress page through their own widgets, with a temporary
// folder holding the database. A test opens a window with Open, starts practice with Choose,
// enters lines with Type, then reads the outcome from the widgets or from the window's session.
// Windows opened in one test share the folder's database, so a second one finds what the first
// saved. Messages go to a recorder, so a test can read them and no dialog has to be closed.
class PracticeWindowTest : public ::testing::Test {
 protected:
  // An empty reason gives a window with a working store; a reason gives a window with a null store
  // and that text to show. The emptiness is tested before the string is moved away.
  std::unique_ptr<PracticeWindow> Open(std::string notSaving = {}) {
    auto store =
        notSaving.empty()
            ? std::make_unique<progress::sql::SqlProgressStore>(folder.filePath("progress.sqlite"))
            : nullptr;
    return std::make_unique<PracticeWindow>(std::move(store), std::move(notSaving), messages,
                                            nullptr);
  }

  // Every test that goes through Choose should check Session() before using it: a failed ASSERT in
  // here leaves this helper, not the test that called it.
  static void Choose(PracticeWindow& window, const char* pupil, const char* section) {
    window.PupilChoice()->setCurrentText(QString::fromUtf8(pupil));
    const int index = window.SectionChoice()->findData(QString::fromUtf8(section));
    // A named section has to be found past the first entry. For an empty section the search result
    // does not matter, since index 0 is chosen below.
    ASSERT_GE(index, section[0] ? 1 : -1);
    window.SectionChoice()->setCurrentIndex(section[0] ? index : 0);
    // Found by object name, so renaming the button in the window means renaming it here.
    QTest::mouseClick(window.findChild<QPushButton*>("StartButton"), Qt::LeftButton);
  }

  // The text is put in whole; the Return key is what submits it, through the box's own key
  // handling.
  static void Type(PracticeWindow& window, const std::string& line) {
    window.LineBox()->setText(ToQt(line));
    QTest::keyClick(window.LineBox(), Qt::Key_Return);
  }

  // The numbers of the exercise now set, which differ from run to run as far as a test may assume.
  // Needs a started session and boxes that read as numbers, as neither is checked.
  static std::vector<double> Boxes(const PracticeWindow& window) {
    return *sections::BoxValues(window.Session()->Current().boxes);
  }

  // Both members outlive the windows, which are locals of the tests; the folder is deleted with
  // its database once the test ends.
  QTemporaryDir folder;
  entry::testing::RecordingMessages messages;
};

// The slip comes before the hint because the hint answers the wrong line, and the right line comes
// last to show the bar rising again from its lowest.
TEST_F(PracticeWindowTest, LinesAreJudgedAndTheBarsFollowTheMastery) {
  auto window = Open();
  Choose(*window, "ندى", "linear");
  ASSERT_TRUE(window->Session());
  const auto boxes = Boxes(*window);
  // The exercise reads a س + b = c, so with 2, 3 and 7 the right line is 2س=4 and the slip is
  // 2س=7+3.
  const double a = boxes[0], b = boxes[1], c = boxes[2];
  std::ostringstream right, slip;
  right << a << "س=" << c - b;
  // A negative b brings its own minus: with 2, -3 and 7 this writes 2س=7-3, still the unchanged
  // sign.
  slip << a << "س=" << c << (b > 0 ? "+" : "") << b;  // the sign not changed
  EXPECT_FALSE(window->Equation()->text().isEmpty());
  Type(*window, slip.str());
  ASSERT_EQ(window->Lines()->rowCount(), 1);
  EXPECT_EQ(window->Lines()->item(0, 1)->text(), "✗");
  EXPECT_TRUE(window->LineBox()->text().isEmpty());
  EXPECT_EQ(window->Bar("move-term")->value(), 21);  // 0.1 after a wrong step: 0.211
  // No line here used this skill, so its bar stays where it started.
  EXPECT_EQ(window->Bar("decimals")->value(), 10);
  QTest::mouseClick(window->findChild<QPushButton*>("HintButton"), Qt::LeftButton);
  EXPECT_EQ(FromQt(window->HintText()->text()), check::reasons::kRuleSign);
  EXPECT_EQ(window->Bar("move-term")->value(), 3);  // 0.0211 / 0.6445 = 0.033
  Type(*window, right.str());
  ASSERT_EQ(window->Lines()->rowCount(), 2);
  EXPECT_EQ(window->Lines()->item(1, 1)->text(), "✓");
  EXPECT_GT(window->Bar("move-term")->value(), 3);
  EXPECT_TRUE(messages.shown.empty());
}

// The exercise is shown in the digits the pupil chose, as every other window shows it.
TEST_F(PracticeWindowTest, TheExerciseFollowsTheChosenDigits) {
  // The digits are a setting shared by all windows, so it is chosen before the window opens and
  // put back below for the tests that follow.
  auto& digits = entry::ui::ShownDigits::Setting();
  digits.Choose(entry::Digits::ArabicIndic);
  auto window = Open();
  Choose(*window, "ندى", "linear");
  ASSERT_TRUE(window->Session());
  const QString equation = window->Equation()->text();
  // Whether the line is right does not matter; it is there to get a numbered row.
  Type(*window, "س=1");
  ASSERT_EQ(window->Lines()->rowCount(), 1);
  QString lineNumber = window->Lines()->verticalHeaderItem(0)->text();
  // Put back before the expectations; the texts to compare are already copied and do not change
  // with it.
  digits.Choose(entry::Digits::Western);
  // The shown number may be wrapped in invisible direction marks, U+2066 to U+2069, which are
  // removed before comparing.
  EXPECT_EQ(FromQt(lineNumber.remove(QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}]")))),
            "١");
  EXPECT_TRUE(equation.contains(QRegularExpression(QStringLiteral("[\\x{0660}-\\x{0669}]"))))
      << FromQt(equation);
  EXPECT_FALSE(equation.contains(QRegularExpression(QStringLiteral("[0-9]")))) << FromQt(equation);
}

TEST_F(PracticeWindowTest, TheSolutionShownAndTheNextExercise) {
  auto window = Open();
  Choose(*window, "ندى", "quadratic");
  const auto first = window->Session()->Current().boxes;
  QTest::mouseClick(window->findChild<QPushButton*>("ShowSolutionButton"), Qt::LeftButton);
  // isVisibleTo asks whether the widget would show if the window did, so the window need not be on
  // screen.
  EXPECT_TRUE(window->Solution()->isVisibleTo(window.get()));
  // Seeing the solution counts against the skill: its bar falls below the 10 it started from.
  EXPECT_LT(window->Bar("discriminant")->value(), 10);
  QTest::mouseClick(window->findChild<QPushButton*>("NextButton"), Qt::LeftButton);
  EXPECT_NE(window->Session()->Current().boxes, first);
  EXPECT_FALSE(window->Solution()->isVisibleTo(window.get()));
  EXPECT_EQ(window->Lines()->rowCount(), 0);
}

// The pupil clicks on the sheet; half a square is near enough.
TEST_F(PracticeWindowTest, TheOrderedPairIsPlacedWithAClick) {
  auto window = Open();
  Choose(*window, "ندى", "pair");
  ASSERT_TRUE(window->Sheet()->isVisibleTo(window.get()));
  EXPECT_FALSE(window->LineBox()->isVisibleTo(window.get()));
  const auto point = Boxes(*window);
  // The click goes to the picture inside the sheet, the widget that takes the mouse.
  auto* picture = window->Sheet()->findChild<graph::ui::SheetPicture*>();
  const auto click = [&](double dx, double dy) {
    const QPointF pixel = ClickSheet::PixelOf(point[0] + dx, point[1] + dy);
    QTest::mouseClick(picture, Qt::LeftButton, {}, pixel.toPoint());
  };
  // A whole square off is wrong and leaves the exercise open; 0.4 off both ways is within half a
  // square and finishes it, with room for rounding to a whole pixel.
  click(1, 0);
  EXPECT_FALSE(window->Session()->Finished());
  click(0.4, -0.4);
  EXPECT_TRUE(window->Session()->Finished());
  EXPECT_EQ(window->Session()->Record().done.size(), 1u);
}

TEST_F(PracticeWindowTest, APupilMustGiveANameAndIsThenAmongThePupils) {
  auto window = Open();
  Choose(*window, "", "linear");
  EXPECT_EQ(messages.shown, std::vector<std::string>{"اكتب اسمك أو اختره من القائمة"});
  EXPECT_FALSE(window->Session());
  // With a name but no section, the list's first entry stays chosen and practice still starts.
  Choose(*window, "ندى", "");
  ASSERT_TRUE(window->Session());
  Type(*window, "س=1");
  // The first window and its store are gone before the same database is opened again, so the name
  // can come only from what was saved.
  window.reset();
  auto again = Open();
  EXPECT_EQ(again->PupilChoice()->findText(QString::fromUtf8("ندى")), 0);
}

// The reason is there before practice starts and must still be there after a line has been judged.
TEST_F(PracticeWindowTest, WithoutAStoreItSaysSoAndPracticeGoesOn) {
  const std::string why = "ملف قاعدة بيانات التقدم تالف، فيستمر التمرين دون حفظ التقدم";
  auto window = Open(why);
  EXPECT_EQ(FromQt(window->NotSavingText()->text()), why);
  Choose(*window, "ندى", "linear");
  Type(*window, "س=1");
  EXPECT_EQ(window->Lines()->rowCount(), 1);
  EXPECT_TRUE(window->NotSavingText()->isVisibleTo(window.get()));
  EXPECT_EQ(FromQt(window->NotSavingText()->text()), why);
}

// A school's server that does not answer as practice starts: the practice starts, its lines are
// kept on the machine, and the pupil is told so.
TEST_F(PracticeWindowTest, WithTheServerNotAnsweringTheLinesAreKeptAndThePupilTold) {
  const QString kept = folder.filePath("kept-for-server.jsonl");
  // The window takes ownership of the store; the plain pointer is kept to ask it how many lines it
  // holds, and is good while the window lives.
  auto* store = new progress::sql::KeptLinesStore(
      []() -> std::unique_ptr<progress::ProgressStore> {
        throw progress::StoreFailure("خادم التقدم في المدرسة لا يجيب");
      },
      kept);
  PracticeWindow window(std::unique_ptr<progress::ProgressStore>(store), {}, messages, nullptr);
  Choose(window, "ندى", "linear");
  Type(window, "س=1");
  EXPECT_EQ(window.Lines()->rowCount(), 1);
  EXPECT_EQ(store->Kept(), 1u);
  EXPECT_TRUE(window.NotSavingText()->isVisibleTo(&window));
  EXPECT_EQ(FromQt(window.NotSavingText()->text()),
            "خادم المدرسة لا يجيب، فتحفظ أسطرك على هذا الجهاز وترسل إليه حين يعود");
}

TEST_F(PracticeWindowTest, TheProgressPageReplaysEachWorkingAndExportsIt) {
  progress::sql::SqlProgressStore store(folder.filePath("progress.sqlite"));
  {
    // The working is written straight to the store, with no window, so the page can show it only
    // by reading the stored events.
    PracticeSession session(&store, "ندى");
    session.Begin({sections::FindSection("linear"), 1, {"2", "3", "7"}, "move-term"});
    for (const auto* line : {"2س=7-3", "2س=7+3", "2س=4"}) session.Line(line);
  }
  ProgressPage page(&store, "ندى", messages, nullptr);
  auto& replayed = *page.Replayed();
  ASSERT_EQ(replayed.Exercises()->count(), 1);
  // The replay opens on the first line alone. Three steps forward then give 2, 3 and still 3 rows,
  // and a step back gives 2.
  EXPECT_EQ(replayed.Replay()->rowCount(), 1);
  EXPECT_EQ(replayed.ReplayPlace()->text().remove(
                QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}]"))),
            QString::fromUtf8("السطر 1 من 3"));
  replayed.StepForward();
  replayed.StepForward();
  replayed.StepForward();  // no line beyond the last
  ASSERT_EQ(replayed.Replay()->rowCount(), 3);
  EXPECT_EQ(replayed.Replay()->item(1, 1)->text(), "✗");
  replayed.StepBack();
  EXPECT_EQ(replayed.Replay()->rowCount(), 2);
  // The arrows, as a right-to-left reader goes: ← onward, → back.
  page.show();
  // Key presses reach the replay's table only if its window is active and the table has the focus.
  QApplication::setActiveWindow(&page);
  replayed.Replay()->setFocus();
  QTest::keyClick(replayed.Replay(), Qt::Key_Right);
  EXPECT_EQ(replayed.Replay()->rowCount(), 1);
  QTest::keyClick(replayed.Replay(), Qt::Key_Left);
  QTest::keyClick(replayed.Replay(), Qt::Key_Left);
  EXPECT_EQ(replayed.Replay()->rowCount(), 3);
  EXPECT_TRUE(page.Summary()->toPlainText().contains(QString::fromUtf8("نقل حد مع تغيير إشارته")));
  EXPECT_TRUE(page.Html().contains(QString::fromUtf8("حلولك سطرا سطرا")));

  // Answers the file dialog with the name given here, so it has to be alive when ExportPdf asks.
  output::testing::ScriptedDialogs dialogs;
  dialogs.fileName = folder.filePath("ندى.pdf");
  ASSERT_TRUE(page.ExportPdf());
  QFile pdf(*dialogs.fileName);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // The opening bytes show that a PDF was written; its pages are not examined.
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

}  // namespace
}  // namespace zanbar::practice::ui
