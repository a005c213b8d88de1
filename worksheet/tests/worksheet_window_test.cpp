// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet window: the teacher's choices make the worksheet the command line makes, a
// list's bad lines are told, and the document is saved as PDF or OpenDocument text.
#include "worksheet/ui/worksheet_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "entry/tests/recording_messages.h"
#include "entry/ui/qt_text.h"
#include "output/tests/scripted_dialogs.h"
#include "sections/section_table.h"
#include "shell/ui/main_window.h"
#include "worksheet/ui/printing.h"

namespace zanbar::worksheet::ui {
namespace {

// Works the window through its own widgets and looks at the document, the messages and the files
// that come of it. The fixture gives each test a new window, a message recorder and a temporary
// folder, and Choose sets what a teacher would before MakeWorksheet or SaveWorksheet is called.
// The last two tests do without the fixture: one follows the loading of the print dialog's part,
// the other opens the window from the main window's menu.
class WorksheetWindowTest : public ::testing::Test {
 protected:
  // levelIndex is the place in the choice, counted from 0, so 1 is Intermediate where the command
  // line says 2.
  void Choose(const char* section, int levelIndex, int count, const char* seed) {
    window.SectionChoice()->setCurrentIndex(window.SectionChoice()->findData(section));
    window.LevelChoice()->setCurrentIndex(levelIndex);
    window.CountChoice()->setValue(count);
    window.SeedBox()->setText(seed);
  }
  QString InFolder(const char* name) { return folder.filePath(name); }
  // A file that can't be opened gives no bytes, which fails the comparison with the expected
  // start.
  QByteArray Start(const QString& path, qint64 bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
  }

  // Declared before the window, whose constructor is given it: members are built in this order and
  // destroyed in reverse.
  entry::testing::RecordingMessages messages;
  WorksheetWindow window{messages, nullptr};
  QTemporaryDir folder;
};

TEST_F(WorksheetWindowTest, MakesTheWorksheetOfTheSeedAndShowsItsFirstPage) {
  Choose("quadratic", 1, 3, "7");
  ASSERT_TRUE(window.MakeWorksheet());
  EXPECT_TRUE(messages.shown.empty());
  const sections::Section& quadratic = *sections::FindSection("quadratic");
  const sections::ExerciseLevel& second = quadratic.exercises().levels[1];
  const std::vector<WorksheetExercise> same = MakeExercises(quadratic, second, 3, 7);
  ASSERT_TRUE(window.Worksheet().has_value());
  const AnsweredWorksheet& made = *window.Worksheet();
  ASSERT_EQ(made.exercises.size(), 3u);
  for (size_t i = 0; i < same.size(); ++i)
    EXPECT_EQ(made.exercises[i].exercise.boxes, same[i].boxes);
  EXPECT_EQ(made.subtitle, MadeSubtitle(quadratic, second, 7));
  EXPECT_EQ(made.title, "ورقة عمل");
  // The first page is painted as it prints: ink on white, the progress bar gone again.
  const QImage page = window.FirstPage()->pixmap().toImage();
  ASSERT_FALSE(page.isNull());
  int inked = 0;
  for (int y = 0; y < page.height(); y += 3)
    for (int x = 0; x < page.width(); x += 3) inked += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
  EXPECT_GT(inked, 100);
  EXPECT_FALSE(window.ProgressBar()->isVisible());
}

// The level box lists the chosen section's levels; the level chosen stays chosen when the next
// section has it, and the first is chosen when it has not.
TEST_F(WorksheetWindowTest, ListsTheLevelsOfTheChosenSection) {
  QComboBox* levels = window.LevelChoice();
  for (const sections::Section* section : SectionsWithExercises()) {
    SCOPED_TRACE(section->command);
    const int chosenBefore = levels->currentData().toInt();
    window.SectionChoice()->setCurrentIndex(
        window.SectionChoice()->findData(entry::ui::ToQt(section->command)));
    QStringList listed, expected;
    for (int i = 0; i < levels->count(); ++i) listed << levels->itemText(i);
    const std::span<const sections::ExerciseLevel> own = section->exercises().levels;
    for (const sections::ExerciseLevel& level : own) expected << entry::ui::ToQt(level.name);
    EXPECT_EQ(listed, expected);
    const sections::ExerciseLevel* kept = sections::FindLevel(section->exercises(), chosenBefore);
    EXPECT_EQ(levels->currentData().toInt(), kept ? kept->number : own.front().number);
    // What the level makes, as its row tells it.
    EXPECT_EQ(window.LevelTold()->text(),
              entry::ui::ToQt(
                  sections::FindLevel(section->exercises(), levels->currentData().toInt())->told));
    levels->setCurrentIndex(levels->count() - 1);
  }
}

TEST_F(WorksheetWindowTest, TellsTheBadLinesOfAListAndMakesTheRest) {
  {
    QFile list(InFolder("list.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("pair 3 -2\nquadratic 1 2\nlinear 2 3 8\n");
  }
  window.FromListChoice()->setChecked(true);
  window.ListFileBox()->setText(InFolder("list.txt"));
  ASSERT_TRUE(window.MakeWorksheet());
  EXPECT_EQ(messages.shown,
            (std::vector<std::string>{"السطر 2: القسم quadratic يحتاج 3 أعداد بعد اسمه (A B C)"}));
  ASSERT_TRUE(window.Worksheet().has_value());
  EXPECT_EQ(window.Worksheet()->exercises.size(), 2u);

  messages.shown.clear();
  window.ListFileBox()->setText(InFolder("none.txt"));
  EXPECT_FALSE(window.MakeWorksheet());
  EXPECT_EQ(messages.shown,
            (std::vector<std::string>{"تعذر قراءة ملف التمارين: " +
                                      InFolder("none.txt").toStdString() + " (الملف غير موجود)"}));
}

// The exercises are answered away from the window's thread: the progress bar moves while the
// window goes on handling events, and the cancel button stops the work, leaving no worksheet
// and no message; the next worksheet is made whole.
TEST_F(WorksheetWindowTest, ShowsItsProgressAndTheCancelButtonStopsIt) {
  Choose("quadratic", 0, 200, "3");
  std::vector<int> progress;
  QObject::connect(window.ProgressBar(), &QProgressBar::valueChanged, [&](int value) {
    if (value < 1) return;  // the bar made ready, or put away
    progress.push_back(value);
    EXPECT_TRUE(window.CancelButton()->isVisibleTo(&window));
    window.CancelButton()->click();
  });
  EXPECT_FALSE(window.MakeWorksheet());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(window.Worksheet().has_value());
  EXPECT_EQ(progress, std::vector<int>{1});  // stopped at the next exercise
  EXPECT_FALSE(window.CancelButton()->isVisibleTo(&window));

  QObject::disconnect(window.ProgressBar(), nullptr, nullptr, nullptr);
  window.CountChoice()->setValue(4);
  ASSERT_TRUE(window.MakeWorksheet());
  EXPECT_EQ(window.Worksheet()->exercises.size(), 4u);
}

TEST_F(WorksheetWindowTest, SavesAsPdfOrOpenDocumentByTheNameChosen) {
  Choose("system", 2, 2, "5");
  const struct {
    const char* name;
    // An OpenDocument file is a ZIP package, which starts with PK.
    QByteArray start;
  } cases[] = {{"w.pdf", "%PDF"}, {"w.odt", "PK"}};
  for (const auto& [name, start] : cases) {
    SCOPED_TRACE(name);
    output::testing::ScriptedDialogs dialogs;
    dialogs.fileName = InFolder(name);
    // No MakeWorksheet comes before this, so saving must work from the choices alone.
    EXPECT_TRUE(window.SaveWorksheet());
    EXPECT_EQ(Start(InFolder(name), start.size()), start);
  }
  // With no file name scripted the dialog counts as cancelled, which must save nothing and say
  // nothing.
  output::testing::ScriptedDialogs cancelled;
  EXPECT_FALSE(window.SaveWorksheet());
  EXPECT_TRUE(messages.shown.empty());
}

// Two versions are saved side by side, each named after its letter; the list's worksheet has
// one.
TEST_F(WorksheetWindowTest, SavesEachVersionInAFileOfItsOwn) {
  Choose("pair", 0, 3, "9");
  window.VersionsChoice()->setValue(2);
  output::testing::ScriptedDialogs dialogs;
  dialogs.fileName = InFolder("w.odt");
  ASSERT_TRUE(window.SaveWorksheet());
  EXPECT_FALSE(QFile::exists(InFolder("w.odt")));
  for (const char* name : {"w-A.odt", "w-B.odt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Start(InFolder(name), 2), "PK");
  }
  EXPECT_TRUE(messages.shown.empty());
}

// The print dialog's part is found beside the program and gives its entry; Qt's printing
// library comes with it, and the program itself starts without it.
TEST(WorksheetPrinting, TheDialogsPartLoadsWhenFirstUsed) {
  // Linux lists the libraries mapped into the process in this file.
  const auto loaded = [] {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
  };
  // Must come before the successful load, after which the library would be found here.
  EXPECT_FALSE(loaded()) << "the tests' program is linked with Qt's printing library";
  EXPECT_TRUE(QFile::exists(PrintingModulePath())) << PrintingModulePath().toStdString();
  QString error;
  // A failed load must give a reason and leave the printing library out of the process.
  EXPECT_EQ(LoadPrinting(QStringLiteral("/nowhere/libzanbar_printing.so"), error), nullptr);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(loaded());
  error.clear();
  EXPECT_NE(LoadPrinting(PrintingModulePath(), error), nullptr) << error.toStdString();
  EXPECT_TRUE(loaded());
  // Once loaded, the part is found again without loading it twice.
  EXPECT_EQ(LoadPrinting(PrintingModulePath(), error), LoadPrinting(PrintingModulePath(), error));
}

TEST(WorksheetMenuItem, OpensTheWindowFromTheFileMenu) {
  entry::testing::RecordingMessages messages;
  shell::ui::MainWindow main(&messages);
  main.Load();
  main.RunMenuItem("mnuworksheet");
  // Found by its type among the main window's children; null if the menu item opened none.
  const auto* opened = main.findChild<WorksheetWindow*>();
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->isVisible());
  EXPECT_EQ(opened->windowTitle(), QString::fromUtf8("ورقة عمل"));
}

// Opened while a section is open, the window makes that section's exercises.
TEST(WorksheetMenuItem, ChoosesTheOpenSection) {
  entry::testing::RecordingMessages messages;
  shell::ui::MainWindow main(&messages);
  main.Load();
  for (const sections::Section* section : SectionsWithExercises()) {
    SCOPED_TRACE(section->command);
    main.RunMenuItem(section->menuItem);
    main.RunMenuItem("mnuworksheet");
    auto* opened = main.findChildren<WorksheetWindow*>().back();
    EXPECT_EQ(opened->SectionChoice()->currentData().toString(), entry::ui::ToQt(section->command));
    delete opened;
  }
}

}  // namespace
}  // namespace zanbar::worksheet::ui
