// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ui/check_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "check/tests/section_working.h"
#include "entry/tests/recording_messages.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "output/ui/solution_window.h"
#include "sections/common/ui/entry_window.h"
#include "sections/linear/core/linear_design.h"
#include "sections/section_table.h"
#include "shell/core/window_id.h"
#include "shell/ui/main_window.h"

namespace zanbar::check::ui {
namespace {

using entry::ui::FromQt;

// Arabic text goes in as the input method would put it; Enter is a real key.
void TypeLine(CheckWindow& window, const char* line) {
  window.Input()->setFocus();
  window.Input()->insert(QString::fromUtf8(line));
  QTest::keyClick(window.Input(), Qt::Key_Return);
}

// A row as "mark line | reason".
// A text as the window shows it, back as the checker wrote it: the window adds only isolate
// marks around its numbers (and Western digits stay Western).
QString Unshown(const QString& shown) {
  QString text = shown;
  return text.remove(QRegularExpression(QStringLiteral("[\u2066-\u2069\u2009]")));
}

std::string ItemText(const CheckWindow& window, int row) {
  const QTableWidget& lines = *window.Lines();
  std::string text = FromQt(Unshown(lines.item(row, 1)->text())) + "  " +
                     FromQt(Unshown(lines.item(row, 0)->text()));
  const std::string reason = FromQt(Unshown(lines.item(row, 2)->text()));
  return reason.empty() ? text : text + " | " + reason;
}

TEST(CheckWindow, MarksEachLineAsItIsAdded) {
  CheckWindow window(check::testing::SectionProblem(check::testing::kLinear, {"3", "1", "7"}));
  window.show();
  EXPECT_EQ(FromQt(Unshown(window.findChild<QLabel*>("Equation")->text())), "3س+(1)=7");
  TypeLine(window, "3س=7+1");
  TypeLine(window, "بالقسمة على3");
  TypeLine(window, "3س=6");
  EXPECT_TRUE(window.Input()->text().isEmpty());
  ASSERT_EQ(window.Lines()->rowCount(), 3);
  EXPECT_EQ(ItemText(window, 0),
            "✗  3س=7+1 | عند نقل 1 إلى الطرف الآخر من = تتغير إشارته فيصبح -1");
  EXPECT_EQ(ItemText(window, 1), "–  بالقسمة على3");
  EXPECT_EQ(ItemText(window, 2), "✓  3س=6");
  EXPECT_FALSE(window.ShowSolutionButton()->isEnabled());
  EXPECT_EQ(FromQt(Unshown(window.Status()->text())), "لم تصل إلى الحل بعد");

  TypeLine(window, "س = ٢");
  EXPECT_EQ(FromQt(Unshown(window.Status()->text())),
            "وصلت إلى الحل، ولكن في حلك سطر خاطئ أو غير مقروء: راجعه");
  ASSERT_TRUE(window.ShowSolutionButton()->isEnabled());
  QSignalSpy asked(&window, &CheckWindow::ShowSolutionRequested);
  QTest::mouseClick(window.ShowSolutionButton(), Qt::LeftButton);
  EXPECT_EQ(asked.count(), 1);

  // An empty line adds nothing; the last line can be taken back, and all of them.
  TypeLine(window, "   ");
  EXPECT_EQ(window.Lines()->rowCount(), 4);
  QTest::mouseClick(window.findChild<QPushButton*>("RemoveLast"), Qt::LeftButton);
  EXPECT_EQ(window.Lines()->rowCount(), 3);
  EXPECT_FALSE(window.ShowSolutionButton()->isEnabled());
  QTest::mouseClick(window.findChild<QPushButton*>("Clear"), Qt::LeftButton);
  EXPECT_EQ(window.Lines()->rowCount(), 0);
}

// The lines are numbered in the chosen digits, and again when the pupil chooses others.
TEST(CheckWindow, NumbersItsLinesInTheChosenDigits) {
  CheckWindow window(check::testing::SectionProblem(check::testing::kLinear, {"3", "1", "7"}));
  window.show();
  auto& digits = entry::ui::ShownDigits::Setting();
  digits.Choose(entry::Digits::ArabicIndic);
  for (int line = 0; line < 11; ++line) TypeLine(window, "3س=6");
  const auto number = [&](int row) {
    return FromQt(Unshown(window.Lines()->verticalHeaderItem(row)->text()));
  };
  const std::string arabicIndic[] = {number(0), number(1), number(10)};
  digits.Choose(entry::Digits::Western);
  EXPECT_EQ(arabicIndic[0], "١");
  EXPECT_EQ(arabicIndic[1], "٢");
  EXPECT_EQ(arabicIndic[2], "١١");
  EXPECT_EQ(number(0), "1");
  EXPECT_EQ(number(10), "11");
}

// A pasted line of thousands of brackets is marked like any other line; the window goes on.
TEST(CheckWindow, ALineBeyondReadingIsMarked) {
  CheckWindow window(check::testing::SectionProblem(check::testing::kLinear, {"3", "1", "7"}));
  window.show();
  const std::string brackets = std::string(12000, '(') + "س=2";
  TypeLine(window, brackets.c_str());
  TypeLine(window, "3س=6");
  ASSERT_EQ(window.Lines()->rowCount(), 2);
  EXPECT_EQ(ItemText(window, 0), "؟  " + brackets + " | هذا السطر أطول مما يمكن قراءته");
  EXPECT_EQ(ItemText(window, 1), "✓  3س=6");
}

// The check window takes the room beside the entry window, each verdict on its line's row: a
// wrong line and its reason, an unreadable one with where and what to write, in one row each.
TEST(CheckWindow, EachVerdictBesideItsLine) {
  CheckWindow window(check::testing::SectionProblem(check::testing::kLinear, {"3", "1", "7"}));
  window.resize(entry::ui::Px(CheckWindow::Design().width),
                entry::ui::Px(CheckWindow::Design().height));
  window.show();
  TypeLine(window, "3س=7+1");
  TypeLine(window, "ع=2");
  const QTableWidget& lines = *window.Lines();
  ASSERT_EQ(lines.rowCount(), 2);
  EXPECT_EQ(ItemText(window, 1),
            "؟  ع=2 | لا يمكن قراءة هذا السطر (عند الحرف 1): المجهول س وليس ع");
  const int oneRow = lines.fontMetrics().height() + 12;
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    const QRect line = lines.visualItemRect(lines.item(row, 0));
    const QRect reason = lines.visualItemRect(lines.item(row, 2));
    EXPECT_EQ(reason.top(), line.top());
    EXPECT_LT(lines.rowHeight(row), oneRow);
  }
  EXPECT_NE(lines.item(1, 1)->foreground().color(), lines.item(0, 1)->foreground().color());
}

void ExpectStages(CheckWindow& window, const std::vector<std::string>& stages) {
  ASSERT_TRUE(window.HintButton()->isEnabled());
  std::string shown;
  for (const auto& stage : stages) {
    QTest::mouseClick(window.HintButton(), Qt::LeftButton);
    shown += (shown.empty() ? "" : "\n") + stage;
    EXPECT_EQ(FromQt(Unshown(window.HintText()->text())), shown);
  }
}

// The hint comes a stage at a time for the latest wrong line: the rule, where, the line, its
// arithmetic left to the pupil.
TEST(CheckWindow, HintsInStages) {
  CheckWindow window(check::testing::SectionProblem(check::testing::kLinear, {"3", "1", "7"}));
  window.AddLine("3س=7+1");
  ExpectStages(window, {"عند نقل حد من أحد طرفي = إلى الطرف الآخر تتغير إشارته",
                        "انظر إلى 1 في الطرف الأيسر", "السطر الصحيح: 3س=7-1"});
  window.AddLine("3س=6");
  EXPECT_TRUE(window.HintText()->text().isEmpty());
}

// A pupil who is stuck, with no wrong line, is given the next step; once the answer is reached
// there is no hint to give.
TEST(CheckWindow, AStuckPupilIsGivenTheNextStep) {
  CheckWindow window(check::testing::SectionProblem(check::testing::kLinear, {"3", "1", "7"}));
  ExpectStages(window,
               {"اجمع الحدود التي فيها المجهول في طرف والأعداد في الطرف الآخر، وغير إشارة كل حد "
                "تنقله",
                "ابدأ من المعادلة", "السطر التالي: 3س=7-1"});
  window.AddLine("3س=6");
  ExpectStages(window, {"اقسم الطرفين على معامل المجهول", "معامل س في السطر 1 هو 3",
                        "السطر التالي: 3س÷3=6÷3"});
  window.AddLine("س=2");
  EXPECT_FALSE(window.HintButton()->isEnabled());
}

// The closing line agrees with the marks: a working that reaches the answer after a wrong line
// is not praised as if it had none.
TEST(CheckWindow, TheClosingLineAgreesWithTheMarks) {
  CheckWindow window(check::testing::SectionProblem(check::testing::kLinear, {"3", "1", "7"}));
  window.AddLine("3س=7+1");
  window.AddLine("س=2");
  EXPECT_EQ(FromQt(Unshown(window.Status()->text())),
            "وصلت إلى الحل، ولكن في حلك سطر خاطئ أو غير مقروء: راجعه");
  window.SetProblem(check::testing::SectionProblem(check::testing::kLinear, {"3", "1", "10"}));
  EXPECT_EQ(FromQt(Unshown(window.Status()->text())), "لم تصل إلى الحل بعد");
}

TEST(CheckWindow, NewBoxesCheckTheLinesAgain) {
  CheckWindow window(check::testing::SectionProblem(check::testing::kLinear, {"3", "1", "7"}));
  window.AddLine("س=2");
  EXPECT_TRUE(window.Report().finished);
  window.SetProblem(check::testing::SectionProblem(check::testing::kLinear, {"3", "1", "10"}));
  EXPECT_FALSE(window.Report().finished);
  EXPECT_EQ(ItemText(window, 0).substr(0, 3), "✗");
  window.SetProblem(check::testing::SectionProblem(check::testing::kLinear, {"0", "1", "10"}));
  EXPECT_FALSE(window.Input()->isEnabled());
  EXPECT_EQ(FromQt(Unshown(window.Status()->text())),
            "عفوا .. يجب ان يكون معامل س  لا يساوى الصفر");
}

// From the entry window's button to the program's own solution beside the pupil's.
TEST(CheckWindow, OpenedFromTheSectionAndClosedByASwitch) {
  entry::testing::RecordingMessages messages;
  shell::ui::MainWindow main(&messages);
  main.resize(1024, 740);
  main.show();
  main.Load();
  const auto& sections = sections::AllSections();
  const auto linear = std::find_if(sections.begin(), sections.end(),
                                   [](const auto& row) { return row.command == "linear"; });
  main.Choose(*linear, false);
  auto* entry = main.Entry(shell::EntryWindowOf(*linear));
  ASSERT_NE(entry, nullptr);
  entry->SetText(sections::linear::kCoefficientA, "2");
  entry->SetText(sections::linear::kCoefficientB, "0");
  entry->SetText(sections::linear::kCoefficientC, "6");
  QTest::mouseClick(qobject_cast<QPushButton*>(entry->Control(sections::linear::kCheckButton)),
                    Qt::LeftButton);
  ASSERT_TRUE(main.IsLoaded(shell::WindowId::CheckWindow));
  auto* window = static_cast<CheckWindow*>(main.Frame(shell::WindowId::CheckWindow)->widget());
  EXPECT_EQ(FromQt(main.Frame(shell::WindowId::CheckWindow)->windowTitle()), "تحقق من حلي");
  EXPECT_EQ(FromQt(Unshown(window->findChild<QLabel*>("Equation")->text())), "2س=6");
  window->AddLine("س=3");
  QTest::mouseClick(window->ShowSolutionButton(), Qt::LeftButton);
  ASSERT_TRUE(main.IsLoaded(shell::WindowId::SolutionWindow));
  EXPECT_EQ(main.Solution().Text().substr(0, std::string("حل المعادلة 2س=6").size()),
            "حل المعادلة 2س=6");

  // A change of the boxes is followed at once: the lines are checked against the new equation.
  entry->SetText(sections::linear::kCoefficientC, "8");
  EXPECT_EQ(FromQt(Unshown(window->findChild<QLabel*>("Equation")->text())), "2س=8");
  EXPECT_FALSE(window->Report().finished);
  entry->SetText(sections::linear::kCoefficientC, "6");
  EXPECT_TRUE(window->Report().finished);
  main.ShowCheckWindow();
  EXPECT_EQ(FromQt(Unshown(window->findChild<QLabel*>("Equation")->text())), "2س=6");

  const auto pair = std::find_if(sections.begin(), sections.end(),
                                 [](const auto& row) { return row.command == "pair"; });
  main.Choose(*pair, true);
  EXPECT_FALSE(main.IsLoaded(shell::WindowId::CheckWindow));
  main.ShowCheckWindow();  // no algebraic section open: the pupil is told so
  EXPECT_FALSE(main.IsLoaded(shell::WindowId::CheckWindow));
  EXPECT_EQ(messages.shown,
            std::vector<std::string>{"عفوا.. التحقق من الحل متاح فى اقسام المعادلات فقط"});
}

}  // namespace
}  // namespace zanbar::check::ui
