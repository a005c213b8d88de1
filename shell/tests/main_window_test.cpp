// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <optional>
#include <ostream>
#include <string>

#include "entry/core/number_text.h"
#include "entry/core/reading_order.h"
#include "entry/tests/recording_messages.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "graph/ui/sheet_window.h"
#include "graph/ui/strip_window.h"
#include "output/core/solution_lines.h"
#include "output/tests/scripted_dialogs.h"
#include "practice/ui/practice_window.h"
#include "sections/common/ui/entry_window.h"
#include "sections/linear/core/linear_design.h"
#include "sections/linear/core/linear_section.h"
#include "sections/linear2/core/linear2_section.h"
#include "sections/pair/core/pair_design.h"
#include "sections/pair/core/pair_section.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_section.h"
#include "sections/section_table.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_section.h"
#include "shell/tests/section_windows.h"
#include "shell/ui/chooser_window.h"
#include "shell/ui/display_settings_window.h"

namespace zanbar::shell::ui {
namespace {

using test::Linear2Window;
using test::LinearWindow;
using test::PairWindow;
using test::QuadraticWindow;
using test::SystemWindow;

using entry::CommandItem;
using entry::ui::FromQt;
using entry::ui::Shown;
using entry::ui::ToQt;
namespace linear = sections::linear;
namespace linear2 = sections::linear2;
namespace pair = sections::pair;
namespace quadratic = sections::quadratic;
namespace system = sections::system;

// The recorder keeps a question as one string, so this holds the question's text and its caption
// with " | " between them; the exit test compares it whole.
constexpr const char* kExitQuestion =
    "هل تريد الخروج من برنامج زنبار فى حل المعادلات؟ | زنبار فى حل المعادلات";

// Each test starts with a new main window, loaded and with the chooser open, and drives it through
// clicks, keys, RunMenuItem or RunToolbarKey. Positions are then read from the frames, pixels from
// the sheet's image, and message texts from the recorder, so no test waits on a real message box.
class MainWindowTest : public ::testing::Test {
 protected:
  // The size is set before Load because the expected frame positions depend on the room in the
  // window: the graph settings, for one, are fitted into what is left below the sheet at this
  // size.
  MainWindowTest() : window(&messages) {
    window.resize(1024, 740);
    window.show();
    window.Load();
  }

  // The chooser's button of the section with this command word.
  QPushButton* ChooserButton(std::string_view command) {
    // The chooser must be open here. Choosing a section closes it, so a test that wants its
    // buttons again has to bring it back first, for instance with the "new" toolbar key.
    auto* chooser = window.Frame(WindowId::ChooserWindow)->widget();
    // The result of FindSection is dereferenced unchecked: the command must be one that the
    // section table holds.
    return chooser->findChild<QPushButton*>(ToQt(sections::FindSection(command)->chooserButton));
  }
  // A real click on the button, so the test goes through the same signal path as a pupil's choice
  // rather than calling Choose directly.
  void ClickChooser(std::string_view command) {
    QTest::mouseClick(ChooserButton(command), Qt::LeftButton);
  }
  // The section must be open, since Entry gives null for an unloaded one. The cast gives null when
  // the named control is not a line edit, so buttons are fetched with Control instead.
  QLineEdit* Box(WindowId section, std::string_view name) {
    return qobject_cast<QLineEdit*>(window.Entry(section)->Control(name));
  }
  // Takes pixels of the image, while the sheet port's Line takes sheet units: 8 pixels to a unit
  // across and 16 down. A line at height 3 is therefore found in pixel row 48.
  QRgb SheetPixel(int x, int y) { return window.Sheet().Canvas().Image().pixel(x, y); }

  // Declared before the window, which is given its address: members are destroyed in reverse
  // order, so the recorder outlives the window that uses it.
  entry::testing::RecordingMessages messages;
  MainWindow window;
};

// The expected sections menu is built from the section table, so a section added there needs no
// change here. The other menus are written out and compared item by item in order.
TEST_F(MainWindowTest, MenusInOrderWithTheirShortcuts) {
  struct Item {
    std::string name, caption, shortcut;
  };
  // The sections menu holds each main section in the table's order, then the fundamentals'
  // submenu.
  std::vector<Item> sectionItems;
  std::vector<std::string> fundamentals;
  // Sections of the fundamentals group are gathered apart, by caption alone, because they belong
  // in the submenu and not among the items of the sections menu itself.
  for (const auto& section : sections::AllSections()) {
    if (section.group == sections::ChooserGroup::Fundamentals) {
      fundamentals.emplace_back(section.menuCaption);
      continue;
    }
    sectionItems.push_back({std::string(section.menuItem), std::string(section.menuCaption),
                            std::string(section.menuShortcut)});
  }
  // Added after the loop, so the submenu is expected last, whatever place the fundamentals have in
  // the table.
  sectionItems.push_back({"mnuasas", "اساسيات", ""});
  const std::vector<std::pair<const char*, std::vector<Item>>> menus = {
      {"ملف",
       {{"mnunew", "جديد...", "Ctrl+N"},
        {"mnuworksheet", "ورقة عمل...", ""},
        {"mnupractice", "تمرّن...", ""},
        {"mnuclassview", "متابعة الفصل...", ""},
        {"mnusettings", "الإعدادات...", ""},
        {"mnuexit", "خروج", ""}}},
      {"تحرير",
       {{"mnuimage", "حفظ الحل البيانى...", "Ctrl+S"},
        {"mnusavetext", "حفظ الحل الجبري...", "Ctrl+D"},
        {"list", "تقرير", "Ctrl+T"},
        {"mnucls", "مسح الرسم البيانى", "Ctrl+C"},
        {"mnucheck", "تحقق من حلي...", "Ctrl+K"}}},
      {"الاقسام", sectionItems},
      {"تنسيق", {{"mnusetb", " اعداد الشبكة البيانية...", "Ctrl+F"}}},
      {"تعليمات",
       {{"mnuinfo", "حول البرنامج", ""},
        {"mnuhelp2", "مساعدة", "F1"},
        {"mnuzanbar", "موقع البرنامج على الانترنت", ""}}},
  };
  const auto tops = window.menuBar()->actions();
  // An assertion, not an expectation: the loop below indexes the actions by the expected count and
  // would run past the end of a shorter menu bar.
  ASSERT_EQ(tops.size(), static_cast<qsizetype>(menus.size()));
  for (size_t menu = 0; menu < menus.size(); ++menu) {
    const auto& [caption, expected] = menus[menu];
    SCOPED_TRACE(caption);
    EXPECT_EQ(FromQt(tops[menu]->text()), caption);
    const auto items = tops[menu]->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(expected.size()));
    for (size_t item = 0; item < expected.size(); ++item) {
      EXPECT_EQ(FromQt(items[item]->objectName()), expected[item].name);
      EXPECT_EQ(FromQt(items[item]->text()), expected[item].caption);
      EXPECT_EQ(items[item]->shortcut(), QKeySequence(ToQt(expected[item].shortcut)));
    }
  }
  // The submenu hangs on its own action, so it is read separately. Comparing whole lists catches a
  // missing, surplus or misplaced caption in one step.
  std::vector<std::string> fundamentalsShown;
  for (const QAction* item : window.MenuAction("mnuasas")->menu()->actions())
    fundamentalsShown.push_back(FromQt(item->text()));
  EXPECT_EQ(fundamentalsShown, fundamentals);
}

TEST_F(MainWindowTest, ToolbarOnTheRightWithSevenButtons) {
  auto* toolbar = window.findChild<QToolBar*>("Toolbar1");
  ASSERT_NE(toolbar, nullptr);
  // The left edge lies beyond the middle, 512 in a window 1024 wide, which tells a toolbar docked
  // right from one docked left without fixing the exact pixel.
  EXPECT_GT(toolbar->geometry().left(), window.width() / 2);
  EXPECT_EQ(toolbar->width(), 37);
  const std::vector<std::pair<const char*, const char*>> buttons = {
      {"new", "جديد"},
      {"copy1", "حفظ الحل البيانى"},
      {"copy2", "حفظ الحل الجبري"},
      {"list", "تقرير"},
      {"cls", "مسح الرسم البيانى"},
      {"help", "مساعدة"},
      {"zanbar", "موقع زنبار فى الرياضيات"}};
  const auto actions = toolbar->actions();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(buttons.size()));
  for (size_t button = 0; button < buttons.size(); ++button) {
    SCOPED_TRACE(buttons[button].first);
    EXPECT_EQ(FromQt(actions[button]->objectName()), buttons[button].first);
    EXPECT_EQ(FromQt(actions[button]->toolTip()), buttons[button].second);
    // Checks that a picture was found for the button, not which one; a resource that failed to
    // load would leave the icon null.
    EXPECT_FALSE(actions[button]->icon().isNull());
  }
}

// No section is chosen, so this is the state that Load leaves. The item mnuimage is off by its own
// flag, while mnusavetext, list and mnucls in the same menu stay on.
TEST_F(MainWindowTest, AfterStartOnlyTheFileMenuAndNewWork) {
  EXPECT_TRUE(window.IsLoaded(WindowId::ChooserWindow));
  for (const char* off : {"mnuthrir", "mnuaksam", "mnutnsek", "mnuhelp", "mnuimage"})
    EXPECT_FALSE(window.MenuAction(off)->isEnabled()) << off;
  // Items under a disabled top menu keep their own flags.
  for (const char* on : {"mnumlf", "mnusavetext", "list", "mnucls", "mnusetb"})
    EXPECT_TRUE(window.MenuAction(on)->isEnabled()) << on;
  EXPECT_TRUE(window.ToolbarAction("new")->isEnabled());
  for (const char* off : {"copy1", "copy2", "list", "cls", "help", "zanbar"})
    EXPECT_FALSE(window.ToolbarAction(off)->isEnabled()) << off;
}

// One click on the chooser has to close it, open the entry window and the sheet, fill the strip
// and turn the menus on; the typing then shows that the entry window is live.
TEST_F(MainWindowTest, ChoosingTwoEquationsOpensItsWindowsAndTyping) {
  ClickChooser(system::kCommand);
  EXPECT_FALSE(window.IsLoaded(WindowId::ChooserWindow));
  ASSERT_TRUE(window.IsLoaded(SystemWindow()));
  ASSERT_TRUE(window.IsLoaded(WindowId::SheetWindow));
  EXPECT_EQ(window.Frame(SystemWindow())->pos(), QPoint(570, 27));
  // The sheet starts at 113 and is 453 wide, so it ends at 566; the entry window at 570 stands 4
  // pixels to its right.
  EXPECT_EQ(window.Frame(WindowId::SheetWindow)->pos(), QPoint(113, 27));
  EXPECT_EQ(window.Frame(WindowId::SheetWindow)->size(), QSize(453, 453));
  EXPECT_EQ(FromQt(window.Frame(WindowId::SheetWindow)->windowTitle()),
            "حل معادلتين من الدرجة الاولى فى مجهولين ");
  EXPECT_EQ(FromQt(window.Strip().GeneralForm()),
            "الصورة العامة للمعادلة الاولى هى أ1س+ب1ص=ج1 ، الصورة العامة للمعادلة الثانية هى "
            "أ2س+ب2ص=ج2 ");
  for (const char* on : {"mnuthrir", "mnuaksam", "mnutnsek", "mnuhelp", "mnuimage"})
    EXPECT_TRUE(window.MenuAction(on)->isEnabled()) << on;
  // The chooser emptied the boxes; typing builds the preview from the raw texts.
  QTest::keyClicks(Box(SystemWindow(), system::kCoefficientA1), "2");
  QTest::keyClicks(Box(SystemWindow(), system::kCoefficientB1), "1");
  // The boxes are read as text, not as numbers: a coefficient of 1 still appears as (1) in the
  // preview rather than being dropped.
  QTest::keyClicks(Box(SystemWindow(), system::kCoefficientC1), "5");
  EXPECT_EQ(Box(SystemWindow(), system::kFirstPreviewBox)->text(), Shown("2س+(1)ص=5"));
  // Nothing was typed for the second equation, so its preview shows the bare frame, with empty
  // parentheses and nothing after the equals sign.
  EXPECT_EQ(Box(SystemWindow(), system::kSecondPreviewBox)->text(), Shown("س+()ص="));
}

TEST_F(MainWindowTest, SectionShortcutsActWhileAnEntryBoxHasTheFocus) {
  ClickChooser(linear::kCommand);
  // Shortcuts are matched against the active window, so the window is made active and waited for;
  // otherwise the keys below could reach the box without running a menu item.
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  Box(LinearWindow(), linear::kCoefficientA)->setFocus();
  // The key goes to whichever widget has the focus, as from a real keyboard, and the menu's
  // shortcut takes it from there: one section opens and the other closes.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(window.IsLoaded(Linear2Window()));
  EXPECT_FALSE(window.IsLoaded(LinearWindow()));
  // Ctrl+Y would be a box's redo: the menu item wins.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(window.IsLoaded(QuadraticWindow()));
  // A black line across the sheet serves as a marker: at height 3 it covers pixel row 48, and from
  // 0 to 58 it passes column 100, the pixel read next.
  window.SectionPorts().sheet.Line(0, 3, 58, 3);
  EXPECT_EQ(SheetPixel(100, 48), qRgb(0, 0, 0));
  // Away from a text box Ctrl+C is the clear command.
  auto* solve = window.Entry(QuadraticWindow())->Control(quadratic::kGraphButton);
  // The focus must leave the text boxes before the key is sent, since a box with the focus keeps
  // Ctrl+C for itself.
  solve->setFocus();
  QTest::keyClick(solve, Qt::Key_C, Qt::ControlModifier);
  EXPECT_NE(SheetPixel(100, 48), qRgb(0, 0, 0));
  // A disabled item leaves the key to the box: Ctrl+C copies in the one-unknown section.
  window.RunMenuItem("mnuone");
  auto* box = Box(LinearWindow(), linear::kCoefficientA);
  // The whole text is selected, because a line edit copies its selection and would leave the
  // clipboard as it was without one.
  box->setFocus();
  box->setText("42");
  box->selectAll();
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "42");
}

// What became of the line drawn across the sheet.
enum class SheetAfter { Drawn, Cleared, Closed };

// Lets a failed comparison print the state by name. The names are indexed by the enumerator's
// value, so they must stay in the order in which SheetAfter declares them.
std::ostream& operator<<(std::ostream& out, SheetAfter sheet) {
  constexpr const char* kNames[] = {"drawn", "cleared", "closed"};
  return out << kNames[static_cast<int>(sheet)];
}

// Copy, paste and cut are the box's own while a text box has the focus; elsewhere Ctrl+C
// clears the sheet and Ctrl+V and Ctrl+X switch the section. The one-unknown section has no
// sheet: Ctrl+V closes it.
TEST_F(MainWindowTest, ClipboardKeysStayWithATextBoxAndRunTheMenuElsewhere) {
  struct Case {
    const char* name;
    Qt::Key key;
    bool inBox;
    std::optional<std::string> boxText;  // the box's text afterwards; none once unloaded
    const char* clipboard;               // the clipboard's text afterwards
    WindowId section;                    // the section open afterwards
    SheetAfter sheet;
  };
  // Every row starts with "42" selected in the box and "7" on the clipboard. The two texts differ
  // so that the direction shows: copy leaves 42 in both, paste 7 in both, and cut an empty box
  // with 42 on the clipboard. On a button the clipboard keeps its 7.
  const Case cases[] = {
      {"copy in a box", Qt::Key_C, true, "42", "42", QuadraticWindow(), SheetAfter::Drawn},
      {"paste in a box", Qt::Key_V, true, "7", "7", QuadraticWindow(), SheetAfter::Drawn},
      {"cut in a box", Qt::Key_X, true, "", "42", QuadraticWindow(), SheetAfter::Drawn},
      {"Ctrl+C on a button", Qt::Key_C, false, "42", "7", QuadraticWindow(), SheetAfter::Cleared},
      {"Ctrl+V on a button", Qt::Key_V, false, std::nullopt, "7", LinearWindow(),
       SheetAfter::Closed},
      {"Ctrl+X on a button", Qt::Key_X, false, std::nullopt, "7", SystemWindow(),
       SheetAfter::Cleared},
  };
  ClickChooser(quadratic::kCommand);
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Brings the quadratic section back whatever the row before did, since the Ctrl+V and Ctrl+X
    // rows on a button leave another section open.
    window.RunMenuItem("mnutr");
    // Looked up anew in each row: a switch of section unloads the entry window, and a pointer kept
    // from an earlier row could dangle.
    QLineEdit* box = Box(QuadraticWindow(), quadratic::kCoefficientA);
    box->setText("42");
    box->selectAll();
    QApplication::clipboard()->setText("7");
    // Drawn after the section is opened again, so a line missing afterwards is the work of this
    // row's key and not of the switch above.
    window.SectionPorts().sheet.Line(0, 3, 58, 3);
    QWidget* target = box;
    if (!row.inBox) target = window.Entry(QuadraticWindow())->Control(quadratic::kGraphButton);
    target->setFocus();

    QTest::keyClick(target, row.key, Qt::ControlModifier);

    EXPECT_TRUE(window.IsLoaded(row.section));
    // Null once a switch has unloaded the section, which becomes the nullopt that the switching
    // rows expect. The variable shares its name with the namespace alias, but before :: only
    // namespaces and types are looked up, so both can be used together.
    const auto* quadratic = window.Entry(QuadraticWindow());
    const auto boxText =
        quadratic ? std::optional(quadratic->Text(quadratic::kCoefficientA)) : std::nullopt;
    EXPECT_EQ(boxText, row.boxText);
    EXPECT_EQ(FromQt(QApplication::clipboard()->text()), row.clipboard);
    // Reading a pixel would load the sheet: ask first whether it is there.
    const SheetAfter sheet = !window.IsLoaded(WindowId::SheetWindow) ? SheetAfter::Closed
                             : SheetPixel(100, 48) == qRgb(0, 0, 0)  ? SheetAfter::Drawn
                                                                     : SheetAfter::Cleared;
    EXPECT_EQ(sheet, row.sheet);
  }
}

// The exports ask first: a cancelled dialog opens neither the solution window nor the sheet.
TEST_F(MainWindowTest, CancelledExportsOpenNoWindow) {
  ClickChooser(linear::kCommand);
  // Not passed to anything: while this object lives it answers the file dialogs. With no file name
  // set, it acts as a dialog that was cancelled.
  output::testing::ScriptedDialogs dialogs;
  for (const char* item : {"mnusavetext", "mnuimage"}) {
    SCOPED_TRACE(item);
    window.RunMenuItem(item);
    EXPECT_FALSE(window.IsLoaded(WindowId::SolutionWindow));
    EXPECT_FALSE(window.IsLoaded(WindowId::SheetWindow));
  }
  // One request for each item shows that both commands did reach the dialog; without this,
  // commands that did nothing at all would pass the loop.
  EXPECT_EQ(dialogs.requests.size(), 2u);
  // A confirmed name reads the window, opening it with its initial content.
  QTemporaryDir folder;
  // The name is given without an extension, yet the file is looked for as solution.TXT: the export
  // adds the ending itself.
  dialogs.fileName = folder.filePath("solution");
  window.RunMenuItem("mnusavetext");
  EXPECT_TRUE(window.IsLoaded(WindowId::SolutionWindow));
  QFile saved(folder.filePath("solution.TXT"));
  // Opened without the text flag, so the carriage return before the line feed is not translated
  // away and the bytes can be compared exactly.
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), " \r\n");
}

TEST_F(MainWindowTest, ChooserComesBackAndSettingsCloseOnOk) {
  ClickChooser(system::kCommand);
  // The chooser opens on top of the work: the section chosen before is still loaded, as the check
  // after closing shows.
  window.RunToolbarKey("new");
  ASSERT_TRUE(window.IsLoaded(WindowId::ChooserWindow));
  // Closing the chooser with its close box changes nothing else.
  window.Frame(WindowId::ChooserWindow)->close();
  EXPECT_FALSE(window.IsLoaded(WindowId::ChooserWindow));
  EXPECT_TRUE(window.IsLoaded(SystemWindow()));

  window.RunMenuItem("mnusetb");
  ASSERT_TRUE(window.IsLoaded(WindowId::GraphSettingsWindow));
  // Designed over the sheet: just below it instead, keeping its left, made shorter to fit the
  // room there, its OK button still inside it.
  EXPECT_EQ(window.Frame(WindowId::GraphSettingsWindow)->pos(), QPoint(133, 486));
  QWidget* settings = window.Frame(WindowId::GraphSettingsWindow)->widget();
  // Found inside the settings window, since other windows use the same object name for buttons of
  // their own.
  auto* ok = settings->findChild<QPushButton*>("Command2");
  const QMdiSubWindow* frame = window.Frame(WindowId::GraphSettingsWindow);
  // The button's corner is mapped into the frame's coordinates, the ones contentsRect uses; its
  // own geometry is relative to its parent and would compare two different origins.
  EXPECT_TRUE(frame->contentsRect().contains(QRect(ok->mapTo(frame, QPoint(0, 0)), ok->size())));
  EXPECT_LT(settings->height(), 288);
  // Both geometries are relative to the area holding the sub-windows, so they can be intersected
  // directly.
  EXPECT_FALSE(window.Frame(WindowId::GraphSettingsWindow)
                   ->geometry()
                   .intersects(window.Frame(WindowId::SheetWindow)->geometry()));
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(window.IsLoaded(WindowId::GraphSettingsWindow));
}

// "تمرّن" in the chooser and in the File menu: each opens a practice window of its own, on the
// progress store in the data folder.
TEST_F(MainWindowTest, PracticeOpensFromTheChooserAndTheFileMenu) {
  QTemporaryDir data;
  // Set before the first practice window opens, so the progress store is made in the temporary
  // folder and a pupil's own data stays untouched.
  qputenv("ZANBAR_DATA_DIR", data.path().toUtf8());
  auto* chooser = window.Frame(WindowId::ChooserWindow)->widget();
  auto* practice = chooser->findChild<QPushButton*>("practiceButton");
  ASSERT_TRUE(practice);
  EXPECT_EQ(practice->text(), QString::fromUtf8("تمرّن"));
  QTest::mouseClick(practice, Qt::LeftButton);
  // The practice window is shown on its own but is a child of the main window, which is how it is
  // found here.
  EXPECT_EQ(window.findChildren<practice::ui::PracticeWindow*>().size(), 1);
  window.RunMenuItem("mnupractice");
  const auto opened = window.findChildren<practice::ui::PracticeWindow*>();
  ASSERT_EQ(opened.size(), 2);
  EXPECT_TRUE(opened[1]->isVisible());
  // Asks whether the notice would be seen if the practice window were visible. A hidden notice,
  // together with the file found below, shows that the store could be opened.
  EXPECT_FALSE(opened[1]->NotSavingText()->isVisibleTo(opened[1]));
  // Deleted here by hand: as children of the main window they would live until the fixture ends,
  // after the temporary folder is removed at the end of this test, with their store still in it.
  // Deleting a child also takes it off its parent's list, so it is not freed twice.
  for (auto* practiceWindow : opened) delete practiceWindow;
  qunsetenv("ZANBAR_DATA_DIR");
  EXPECT_TRUE(QFile::exists(data.filePath("progress.sqlite")));
  // Opening the store twice, once for each window, must raise no message.
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowTest, ExitQuestionOnCloseNoKeepsEverythingYesEnds) {
  ClickChooser(linear::kCommand);
  QTest::keyClicks(Box(LinearWindow(), linear::kCoefficientA), "4");
  // The scripted answer is No, so the close event is refused and close() returns false.
  messages.answers = {false};
  EXPECT_FALSE(window.close());
  // Compares the whole list, so a second question or a different wording fails too.
  EXPECT_EQ(messages.asked, std::vector<std::string>{kExitQuestion});
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(FromQt(Box(LinearWindow(), linear::kCoefficientA)->text()), "4");

  // Assigned afresh, so the next question gets Yes whatever is left of the earlier answers.
  messages.answers = {true};
  window.RunMenuItem("mnuexit");
  EXPECT_FALSE(window.isVisible());
  // One question for the exit item; the close it causes asks nothing more.
  EXPECT_EQ(messages.asked.size(), 2u);
}

TEST_F(MainWindowTest, ReadoutFollowsThePointerOverTheSheet) {
  ClickChooser(linear2::kCommand);
  // The moves are sent to the picture inside the sheet window, so the points are the picture's own
  // pixels, free of any frame or margin.
  auto* picture = window.Sheet().findChild<QWidget*>("Picture1");
  ASSERT_NE(picture, nullptr);
  // Pixel (224, 224) is the origin of the axes.
  QTest::mouseMove(picture, QPoint(224, 224));
  EXPECT_EQ(FromQt(window.Strip().Readout()), "0،  0");
  // One unit of the graph is 28 pixels: 238 − 224 = 14 gives 0.5 across, and 224 − 196 = 28 gives
  // 1 up, since pixel rows grow downward and the y axis upward.
  QTest::mouseMove(picture, QPoint(238, 196));
  EXPECT_EQ(FromQt(window.Strip().Readout()), "0.5،  1");
}

TEST_F(MainWindowTest, ClearCommandAndAFreshSheetAfterTheOneUnknownSection) {
  ClickChooser(quadratic::kCommand);
  // The reference is kept while the sheet window is closed and opened again below: the port
  // belongs to the main window and reaches whichever sheet is there.
  auto& sheet = window.SectionPorts().sheet;
  // Sampled before anything is drawn, so the test needs no fixed colour for the grid and can tell
  // a restored sheet from one that was merely painted over.
  const QRgb grid = SheetPixel(100, 50);
  sheet.SetPenColour({255, 0, 0});
  // Aimed at pixel row 50: at 16 pixels to a unit, 50 / 16 = 3.125 sheet units.
  sheet.Line(0, 50.0 / 16, 58, 50.0 / 16);
  EXPECT_EQ(SheetPixel(100, 50), qRgb(255, 0, 0));
  window.RunToolbarKey("cls");
  EXPECT_EQ(SheetPixel(100, 50), grid);

  // The one-unknown section closes the sheet; back in a graph section the pen is black again.
  window.RunMenuItem("mnuone");
  EXPECT_FALSE(window.IsLoaded(WindowId::SheetWindow));
  EXPECT_TRUE(window.IsLoaded(LinearWindow()));
  window.RunMenuItem("mnutr");
  // No pen colour is set before this second line. Red here would mean that the pen outlived the
  // sheet it was set on.
  sheet.Line(0, 50.0 / 16, 58, 50.0 / 16);
  EXPECT_EQ(SheetPixel(100, 50), qRgb(0, 0, 0));
}

TEST_F(MainWindowTest, OrderedPairKeyFilterPreviewAndPlot) {
  ClickChooser(pair::kCommand);
  // In this section the clear button stays off even though there is a sheet to plot on.
  EXPECT_FALSE(window.ToolbarAction("cls")->isEnabled());
  auto* xBox = Box(PairWindow(), pair::kCoordinateX);
  // Emptied first, so that what the box holds afterwards comes from the typed keys alone.
  xBox->clear();
  // Of these four keys the filter lets the digit through and drops the letter, the plus and the
  // slash; the minus typed into the other box is let through.
  QTest::keyClicks(xBox, "a3+/");
  EXPECT_EQ(FromQt(xBox->text()), "3");
  auto* yBox = Box(PairWindow(), pair::kCoordinateY);
  yBox->clear();
  QTest::keyClicks(yBox, "-2");
  // The preview is built from the raw texts of both boxes and starts with a line feed, which is
  // part of the expected text.
  EXPECT_EQ(Box(PairWindow(), pair::kPreviewBox)->text(), Shown("\n(3،-2)"));
  auto* plot = window.Entry(PairWindow())->Control(pair::kPlotButton);
  // The origin is at sheet (28, 14), and a graph unit is 3.5 sheet units across and 1.75 down. So
  // x = 3 gives 28 + 10.5 = 38.5 and y = −2 gives 14 + 3.5 = 17.5; times 8 and 16, that is the
  // pixel read below.
  QTest::mouseClick(qobject_cast<QPushButton*>(plot), Qt::LeftButton);
  // A message would mean the coordinates were turned down; checking this first tells a refused
  // entry from a dot drawn in the wrong place.
  EXPECT_TRUE(messages.shown.empty());
  // The dot at (3, −2): sheet (38.5, 17.5), pixel (308, 280).
  EXPECT_EQ(SheetPixel(308, 280), qRgb(0, 0, 0));
}

TEST_F(MainWindowTest, SolvingOneUnknownShowsTheSolutionWindow) {
  ClickChooser(linear::kCommand);
  QTest::keyClicks(Box(LinearWindow(), linear::kCoefficientA), "2");
  // A zero is typed rather than leaving the box empty: the preview then drops the term and reads
  // 2س=6, without the parentheses of an unfilled coefficient.
  QTest::keyClicks(Box(LinearWindow(), linear::kCoefficientB), "0");
  QTest::keyClicks(Box(LinearWindow(), linear::kCoefficientC), "6");
  EXPECT_EQ(Box(LinearWindow(), linear::kPreviewBox)->text(), Shown("2س=6"));
  QTest::mouseClick(
      qobject_cast<QPushButton*>(window.Entry(LinearWindow())->Control(linear::kSolveButton)),
      Qt::LeftButton);
  ASSERT_TRUE(window.IsLoaded(WindowId::SolutionWindow));
  // The port returns the text with CR LF line ends, and the working is compared in full: 6 divided
  // by 2 gives 3.
  EXPECT_EQ(window.SectionPorts().solution.Text(),
            "حل المعادلة 2س=6\r\n**************************\r\nبما ان  2س=6\r\nبالقسمة على2\r\n"
            "اذا  س=3  \r\nمجموعة الحل =  {3}");
  // A switch closes the solution window.
  window.RunMenuItem("mnuone");
  EXPECT_FALSE(window.IsLoaded(WindowId::SolutionWindow));
}

// The digits chosen in the settings window are what every window shows, at once, while the
// handlers and the exports keep reading the texts as they were; typing either kind is taken.
TEST_F(MainWindowTest, TheChosenDigitsAreShownEverywhere) {
  // Typed as a keyboard of any language types: the character as the key's text.
  const auto type = [](QWidget* box, const char* typed) {
    // Goes through the string by UTF-16 unit. Each digit typed here is a single unit, so one unit
    // makes one key event; in UTF-8 the Arabic-Indic digits take two bytes.
    for (const QChar c : QString::fromUtf8(typed))
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  };
  ClickChooser(linear::kCommand);
  auto* a = Box(LinearWindow(), linear::kCoefficientA);
  // Cleared first, so the box's text afterwards is the typed digit alone.
  a->clear();
  type(a, "٢");
  // The Arabic-Indic digit was taken but is shown as a Western one, the kind in force until the
  // settings are changed below.
  EXPECT_EQ(a->text(), "2");
  QTest::keyClicks(Box(LinearWindow(), linear::kCoefficientB), "0");
  QTest::keyClicks(Box(LinearWindow(), linear::kCoefficientC), "6");
  QTest::mouseClick(
      qobject_cast<QPushButton*>(window.Entry(LinearWindow())->Control(linear::kSolveButton)),
      Qt::LeftButton);
  // Kept from before any change of digits, as the text that the solution port must still return
  // after each choice.
  const std::string solution = window.SectionPorts().solution.Text();
  auto* solutionBox = window.Frame(WindowId::SolutionWindow)->widget()->findChild<QTextEdit*>();
  ASSERT_NE(solutionBox, nullptr);

  // The settings open while the entry and solution windows are already there, so the checks below
  // cover windows that must change in place, not ones opened afterwards.
  window.RunMenuItem("mnusettings");
  ASSERT_TRUE(window.IsLoaded(WindowId::DisplaySettingsWindow));
  QWidget* settings = window.Frame(WindowId::DisplaySettingsWindow)->widget();
  // An assertion inside a lambda returns from the lambda alone, not from the test, so after a
  // missing choice the loop goes on to its own checks.
  const auto choose = [&](const char* name) {
    auto* choice = settings->findChild<QRadioButton*>(name);
    ASSERT_NE(choice, nullptr);
    QTest::mouseClick(choice, Qt::LeftButton);
  };
  // Arabic-Indic comes first because Western is already in force: this way each click is a real
  // change. The last row also leaves Western as the stored choice for what runs next.
  struct Case {
    const char* choice;
    entry::Digits digits;
    const char* stored;
    const char* typed;
  } cases[] = {
      {DisplaySettingsWindow::kArabicIndicDigits, entry::Digits::ArabicIndic, "arabic-indic", "8"},
      {DisplaySettingsWindow::kWesternDigits, entry::Digits::Western, "western", "٨"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    choose(c.choice);
    // Read through a new QSettings object, so the check is on the stored value and not on the
    // state of the window.
    EXPECT_EQ(QSettings(QSettings::UserScope, "zanbar", "zanbar").value("display/digits"),
              c.stored);
    // The box's own text changes with the choice, while Text in the next check still gives the
    // Western digit the handlers work with.
    EXPECT_EQ(FromQt(a->text()), c.digits == entry::Digits::Western ? "2" : "٢");
    EXPECT_EQ(window.Entry(LinearWindow())->Text(linear::kCoefficientA), "2");
    EXPECT_EQ(FromQt(Box(LinearWindow(), linear::kPreviewBox)->text()),
              entry::ForDisplay("2س=6", c.digits));
    // A text edit gives its lines with plain line feeds, so the CR LF of the stored solution is
    // converted before the digits are.
    EXPECT_EQ(FromQt(solutionBox->toPlainText()),
              entry::ForDisplay(output::LineFeedText(solution), c.digits));
    EXPECT_EQ(window.SectionPorts().solution.Text(), solution);
    // Typed in the other digits, shown in the chosen ones, read as typed.
    auto* cBox = Box(LinearWindow(), linear::kCoefficientC);
    cBox->clear();
    // In the Arabic-Indic row a Western 8 is typed, and in the Western row an Arabic-Indic one, so
    // the box has to convert what it shows in both directions.
    type(cBox, c.typed);
    EXPECT_EQ(FromQt(cBox->text()), c.digits == entry::Digits::Western ? "8" : "٨");
    EXPECT_EQ(window.Entry(LinearWindow())->Text(linear::kCoefficientC), "8");
    // Puts the 6 back, because the next row again expects the preview 2س=6.
    cBox->setText("6");
  }
}

// Escape or Ctrl+F4 closes the window a pupil opened to look at; an entry window stays.
TEST_F(MainWindowTest, EscapeClosesTheActiveWindowThatIsLookedAt) {
  // The one-unknown section is left open underneath, so that each case closes a window lying over
  // a loaded entry window.
  ClickChooser(linear::kCommand);
  struct Case {
    const char* menuItem;
    WindowId opened;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
  };
  // The about window comes twice, once for each key. The second row opens it anew, which works
  // because the first one has closed it.
  const Case cases[] = {
      {"mnuinfo", WindowId::AboutWindow, Qt::NoModifier, Qt::Key_Escape},
      {"mnuinfo", WindowId::AboutWindow, Qt::ControlModifier, Qt::Key_F4},
      {"mnunew", WindowId::ChooserWindow, Qt::NoModifier, Qt::Key_Escape},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menuItem);
    window.RunMenuItem(c.menuItem);
    ASSERT_TRUE(window.IsLoaded(c.opened));
    // The keys act on the active sub-window, so a window that opened without becoming active would
    // make the check after the key meaningless.
    ASSERT_EQ(window.Frame(c.opened), window.findChild<QMdiArea*>()->activeSubWindow());
    QTest::keyClick(window.Frame(c.opened)->widget(), c.key, c.modifiers);
    EXPECT_FALSE(window.IsLoaded(c.opened));
  }
  // Chooses the section again, so that its entry window is loaded and active when Escape is sent
  // to one of its boxes.
  window.RunMenuItem("mnuone");
  QTest::keyClick(Box(LinearWindow(), linear::kCoefficientA), Qt::Key_Escape);
  EXPECT_TRUE(window.IsLoaded(LinearWindow()));
}

// Enter presses a focused button as Space does: a chooser button, then a solve button.
TEST_F(MainWindowTest, EnterPressesTheFocusedButton) {
  QTest::keyClick(ChooserButton(linear::kCommand), Qt::Key_Return);
  ASSERT_TRUE(window.IsLoaded(LinearWindow()));
  QTest::keyClicks(Box(LinearWindow(), linear::kCoefficientA), "2");
  QTest::keyClicks(Box(LinearWindow(), linear::kCoefficientB), "0");
  QTest::keyClicks(Box(LinearWindow(), linear::kCoefficientC), "6");
  // Sent to the button itself, with no click: the solution window can open only if the key counts
  // as a press.
  QTest::keyClick(window.Entry(LinearWindow())->Control(linear::kSolveButton), Qt::Key_Enter,
                  Qt::KeypadModifier);
  EXPECT_TRUE(window.IsLoaded(WindowId::SolutionWindow));
}

}  // namespace
}  // namespace zanbar::shell::ui

namespace zanbar::shell::ui {
namespace {

// On a screen with room, the solution, the check window and the two pictures open clear of
// the sheet, the entry window, the strip and one another; on a small one they keep their
// designed places.
TEST(WindowPlacement, WindowsBesideTheWorkCoverNothingWhereThereIsRoom) {
  const struct {
    QSize size;
    bool room;
  } screens[] = {{{1280, 1000}, true}, {{640, 480}, false}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.size.width());
    entry::testing::RecordingMessages messages;
    MainWindow window(&messages);
    window.resize(screen.size);
    window.show();
    window.Load();
    const sections::Section& quadratic = *sections::FindSection(quadratic::kCommand);
    window.Choose(quadratic, false);
    // The solution window is opened empty, without solving anything: here its place matters, not
    // its text.
    window.SectionPorts().solution.Show();
    window.RunMenuItem("mnucheck");
    window.SectionPorts().host.ShowPicture(entry::PictureWindow::QuickHelp, "tr1.gif");
    window.SectionPorts().host.ShowPicture(entry::PictureWindow::Exercises, "tr2.gif");
    const WindowId beside[] = {WindowId::SolutionWindow, WindowId::CheckWindow,
                               WindowId::QuickHelpWindow, WindowId::ExercisesWindow};
    // The windows of the work itself. They are not compared with one another, only with the four
    // that open beside them.
    const WindowId work[] = {WindowId::SheetWindow, WindowId::StripWindow,
                             EntryWindowOf(quadratic)};
    // Collects every overlap into one flag: the 4 windows against the 3 of the work, and each of
    // their 6 pairs once, since the inner loop starts behind the outer one.
    bool covered = false;
    for (size_t one = 0; one < std::size(beside); ++one) {
      ASSERT_TRUE(window.IsLoaded(beside[one]));
      const QRect place = window.Frame(beside[one])->geometry();
      for (WindowId other : work) covered |= place.intersects(window.Frame(other)->geometry());
      for (size_t next = one + 1; next < std::size(beside); ++next)
        covered |= place.intersects(window.Frame(beside[next])->geometry());
    }
    // Checks both directions: with room nothing may overlap, and on the small screen at least one
    // overlap must occur. A placement that happened to clear everything at 640 × 480 would fail
    // here.
    EXPECT_EQ(covered, !screen.room);
    EXPECT_TRUE(messages.shown.empty());
  }
}

// The check of one's working is offered, by menu and by Ctrl+K, only where it is made.
TEST(CheckItem, DisabledInTheOrderedPairOnly) {
  entry::testing::RecordingMessages messages;
  MainWindow window(&messages);
  window.Load();
  // All the sections pass through one window, so the item also has to be turned on again after the
  // ordered pair has turned it off.
  for (const auto& section : sections::AllSections()) {
    SCOPED_TRACE(std::string(section.command));
    window.Choose(section, true);
    EXPECT_EQ(window.MenuAction("mnucheck")->isEnabled(), section.command != pair::kCommand);
    // Ties the flag to the table: a section with no checkProblem function must have the item off.
    // Together with the line above, this makes the ordered pair the one section without such a
    // function.
    EXPECT_EQ(window.MenuAction("mnucheck")->isEnabled(), section.checkProblem != nullptr);
  }
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace zanbar::shell::ui

namespace zanbar::shell::ui {
namespace {

// The solution, the check window, the graph settings and the about window opened beside the
// two-equation section's work in every order. On the 1280 × 1024 and 1366 × 768 screens none
// covers the sheet, the strip, the entry window or another. On the 1024 × 768 one the check
// window has no room at its smallest (426 × 453 with its frame): right of the entry window are
// 223 pixels across, below the sheet 242 down. It alone covers the work; the others stand clear
// of the work, over it where nothing else is left.
TEST(WindowPlacement, FourWindowsBesideTheWorkInEveryOrder) {
  // The heights are 22 pixels less than those of the screens they stand for.
  const struct {
    QSize size;
    bool room;
  } screens[] = {{{1280, 1002}, true}, {{1366, 746}, true}, {{1024, 746}, false}};
  const WindowId beside[] = {WindowId::SolutionWindow, WindowId::CheckWindow,
                             WindowId::GraphSettingsWindow, WindowId::AboutWindow};
  // One text for each coefficient box, in the order of kCoefficientBoxes. All six are filled in,
  // since the solution window is opened by solving.
  const char* const values[] = {"2", "1", "5", "1", "-1", "1"};
  const sections::Section& section = *sections::FindSection(system::kCommand);
  for (const auto& screen : screens) {
    // Starts in ascending order because next_permutation ends after the last arrangement: from
    // here it visits all 24, and from any later one it would skip some.
    std::vector<size_t> order = {0, 1, 2, 3};
    do {
      std::string name = std::to_string(screen.size.width());
      // The trace names the screen's width and then the windows in the order of opening, so a
      // failure tells which of the 72 runs to repeat.
      for (size_t one : order) name += " " + std::string(WindowName(beside[one]));
      SCOPED_TRACE(name);
      entry::testing::RecordingMessages messages;
      // A new window for every order, so that no place taken in an earlier run has any influence
      // on this one.
      MainWindow window(&messages);
      window.resize(screen.size);
      window.show();
      window.Load();
      window.Choose(section, false);
      auto* entry = window.Entry(EntryWindowOf(section));
      for (size_t box = 0; box < std::size(values); ++box)
        entry->SetText(system::kCoefficientBoxes[box], values[box]);
      // Each window is opened the way a pupil would do it: the solution by its solve button, the
      // rest from the menu. Where each one goes depends on those already open, which is why the
      // order is varied.
      for (size_t one : order) {
        if (beside[one] == WindowId::SolutionWindow)
          QTest::mouseClick(qobject_cast<QPushButton*>(entry->Control(system::kSolveButton)),
                            Qt::LeftButton);
        if (beside[one] == WindowId::CheckWindow) window.RunMenuItem("mnucheck");
        if (beside[one] == WindowId::GraphSettingsWindow) window.RunMenuItem("mnusetb");
        if (beside[one] == WindowId::AboutWindow) window.RunMenuItem("mnuinfo");
      }
      // Sub-windows are children of the area's viewport, so its rectangle has the same origin as
      // the frames' geometries.
      const QRect area = window.Frame(WindowId::SheetWindow)->mdiArea()->viewport()->rect();
      for (WindowId one : beside) {
        ASSERT_TRUE(window.IsLoaded(one));
        const QRect place = window.Frame(one)->geometry();
        // Holds on every screen, the small one included: a window may have to cover something, but
        // it may not reach outside the area.
        EXPECT_TRUE(area.contains(place));
        // The one exception allowed: the check window, and on the small screen alone. Any other
        // window over the work fails in every order.
        const bool mayCover = !screen.room && one == WindowId::CheckWindow;
        for (WindowId work : {WindowId::SheetWindow, WindowId::StripWindow, EntryWindowOf(section)})
          EXPECT_TRUE(mayCover || !place.intersects(window.Frame(work)->geometry()))
              << WindowName(one) << " over " << WindowName(work);
        // Without enough room the opened windows may lie over one another, so the comparison among
        // them is left out there.
        if (!screen.room) continue;
        // Every pair is met twice, once from each side, and a window is not compared with itself,
        // as it would of course intersect.
        for (WindowId other : beside) {
          EXPECT_TRUE(other == one || !place.intersects(window.Frame(other)->geometry()))
              << WindowName(one) << " over " << WindowName(other);
        }
      }
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

}  // namespace
}  // namespace zanbar::shell::ui
