// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QImageReader>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextList>
#include <QUrl>
#include <string>
#include <vector>

#include "entry/tests/recording_messages.h"
#include "entry/ui/program_files.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "output/tests/cache_home.h"
#include "sections/common/ui/entry_window.h"
#include "sections/linear/core/linear_design.h"
#include "shell/core/web_pages.h"
#include "shell/ui/browser.h"
#include "shell/ui/help_page_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/picture_box.h"
#include "shell/ui/picture_window.h"
#include "shell/ui/web_addresses.h"

namespace zanbar::shell::ui {
namespace {

using Kind = entry::PictureWindow;
using entry::ui::FromQt;
using entry::ui::Px;
using entry::ui::ToQt;

// The copy of the help page the browser is given, its numbers shown as the program shows them.
QUrl ShownHelpPage() {
  return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                             "/index.htm");
}

// Takes the desktop's requests to open web pages and local files while it lives, so no
// browser is started.
class PageRecorder : public QObject {
  Q_OBJECT
 public:
  // The desktop names a browser for every page (a stand-in xdg-mime first on the search
  // path), and the recorder stands for that browser.
  PageRecorder() : savedPath_(qgetenv("PATH")) {
    QFile script(desktop_.filePath("xdg-mime"));
    if (script.open(QIODevice::WriteOnly)) script.write("#!/bin/sh\necho browser.desktop\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(desktop_.path()) + ":" + savedPath_);
    for (const char* scheme : {"http", "https", "file"})
      QDesktopServices::setUrlHandler(scheme, this, "open");
    // The help page's opener watches the browser it starts; here the recorder is that too.
    HelpPageOpener() = [this](const QUrl& url, const std::function<void()>&) {
      open(url);
      return true;
    };
  }
  ~PageRecorder() override {
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
    qputenv("PATH", savedPath_);
    HelpPageOpener() = savedOpener_;
  }

  // Addresses in the order they were asked for, repeats included; a test that needs a fresh count
  // clears it.
  std::vector<QUrl> opened;

 private:
  QTemporaryDir desktop_;
  QByteArray savedPath_;
  WatchedOpener savedOpener_ = HelpPageOpener();
  // The copy of the help page goes to a cache of the test's own.
  output::testing::CacheHome cache_;

 public slots:
  // Found by its name at run time, so it must stay a slot and keep the name given to
  // setUrlHandler.
  void open(const QUrl& url) { opened.push_back(url); }
};

// The program's and the maker's addresses as a school sets them, while it lives.
class WebSettings {
 public:
  // Writes to the user's settings under the names the program reads, so the values must be set
  // before a window that depends on them is made.
  WebSettings(const QString& product, const QString& maker) {
    QSettings settings(QSettings::UserScope, "zanbar", "zanbar");
    settings.setValue("web/product", product);
    settings.setValue("web/maker", maker);
  }
  // Removing "web" removes the keys below it too, web/product and web/maker.
  ~WebSettings() { QSettings(QSettings::UserScope, "zanbar", "zanbar").remove("web"); }
};

constexpr auto kProductPage = "https://zanbar.example.org/";
constexpr auto kMakerPage = "https://morvan.example.org/";

// Runs a whole main window with the desktop's browser, the web settings and the message boxes
// replaced by recorders or fixed values. Tests drive it through menu items, toolbar keys and real
// clicks, then look at which windows are loaded, which pages were asked for and which messages
// were shown.
class HelpWindowsTest : public ::testing::Test {
 protected:
  HelpWindowsTest() : window(&messages) {
    window.resize(1024, 740);
    window.show();
    window.Load();
  }

  // Null when the window is not loaded. The cast is unchecked, so id must be the quick-help or the
  // exercises window.
  ui::PictureWindow* Pictures(WindowId id) {
    auto* frame = window.Frame(id);
    return frame ? static_cast<ui::PictureWindow*>(frame->widget()) : nullptr;
  }
  // Asks through the port that sections are given, which lets a test name any file, even one no
  // button leads to.
  void ShowPicture(entry::PictureWindow kind, std::string_view file) {
    window.SectionPorts().host.ShowPicture(kind, file);
  }
  // Sends a real click to the button in the section's entry window, so the section must have been
  // chosen first.
  void ClickEntryButton(const sections::Section& section, std::string_view button) {
    QTest::mouseClick(window.Entry(EntryWindowOf(section))->Control(button), Qt::LeftButton);
  }
  // Decodes the file apart from the window, to give the picture expected there. A file that cannot
  // be read gives a null image, and two null images compare equal.
  static QImage Shipped(const QString& file) {
    return QImageReader(entry::ui::ProgramFile(FromQt(file))).read();
  }

  // The order of these members matters: the recorder and the settings are in place before the main
  // window is built, and the window, which holds a pointer to messages, is destroyed before them.
  PageRecorder pages;
  WebSettings web{kProductPage, kMakerPage};
  entry::testing::RecordingMessages messages;
  MainWindow window;
};

// Each section's two buttons show its pictures, and the next section's switch closes them.
TEST_F(HelpWindowsTest, PictureButtonsShowTheSectionsPicturesUntilTheNextSwitch) {
  // No reset between rounds: from the second section on, the previous one's two picture windows
  // are still open when Choose runs, which is what the two checks after it rely on.
  for (const auto& section : sections::AllSections()) {
    SCOPED_TRACE(std::string(section.menuItem));
    window.Choose(section, true);
    EXPECT_FALSE(window.IsLoaded(WindowId::QuickHelpWindow));
    EXPECT_FALSE(window.IsLoaded(WindowId::ExercisesWindow));
    // A separate form, made only to read the design; it must outlive the loop over its controls.
    const auto form = section.makeForm();
    for (const auto& control : form->Design().controls) {
      if (control.picture == Kind::None) continue;
      const bool quickHelp = control.picture == Kind::QuickHelp;
      ClickEntryButton(section, control.name);
      auto* shown = Pictures(quickHelp ? WindowId::QuickHelpWindow : WindowId::ExercisesWindow);
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->PictureFile(), ToQt(control.pictureFile));
      EXPECT_EQ(shown->Picture().Picture(), Shipped(ToQt(control.pictureFile)));
      // Needed beside the comparison above, which would also hold if neither side could read the
      // file.
      EXPECT_FALSE(shown->Picture().Picture().isNull());
    }
    // Fails for a section whose design lacks one of the two kinds of button, which the loop alone
    // would let through.
    EXPECT_TRUE(window.IsLoaded(WindowId::QuickHelpWindow));
    EXPECT_TRUE(window.IsLoaded(WindowId::ExercisesWindow));
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HelpWindowsTest, ASecondPressReplacesThePictureInTheSameWindow) {
  window.Choose(sections::AllSections().front(), false);
  ShowPicture(Kind::QuickHelp, "one1.gif");
  // Kept to compare addresses later: the same frame must survive a repeat of its own picture, the
  // opening of the other window and a change of picture.
  QMdiSubWindow* first = window.Frame(WindowId::QuickHelpWindow);
  ShowPicture(Kind::QuickHelp, "one1.gif");
  ShowPicture(Kind::Exercises, "one2.gif");
  ShowPicture(Kind::QuickHelp, "tr1.gif");
  EXPECT_EQ(window.Frame(WindowId::QuickHelpWindow), first);
  EXPECT_EQ(Pictures(WindowId::QuickHelpWindow)->PictureFile(), "tr1.gif");
  EXPECT_EQ(Pictures(WindowId::QuickHelpWindow)->Picture().Picture(), Shipped("tr1.gif"));
  EXPECT_EQ(Pictures(WindowId::ExercisesWindow)->PictureFile(), "one2.gif");
  // Each kind has a window of its own, so showing an exercise leaves the quick help alone.
  EXPECT_NE(window.Frame(WindowId::ExercisesWindow), first);
}

TEST_F(HelpWindowsTest, WindowsAsDesigned) {
  ShowPicture(Kind::QuickHelp, "one1.gif");
  ShowPicture(Kind::Exercises, "one2.gif");
  window.RunMenuItem("mnuinfo");
  struct Design {
    WindowId window;
    const char* name;
    const char* caption;
    QSize client;
  };
  const Design designs[] = {
      {WindowId::QuickHelpWindow, "frmhelp", "مساعدة", {Px(4455), Px(2265)}},
      {WindowId::ExercisesWindow, "frmtd", " تدريبات", {Px(4455), Px(2805)}},
      {WindowId::AboutWindow,
       "frmshow2",
       " زنبار فى حل المعادلات   الاصدار 1",
       {Px(4530), Px(2265)}},
  };
  for (const auto& design : designs) {
    SCOPED_TRACE(design.name);
    QMdiSubWindow* frame = window.Frame(design.window);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->widget()->objectName(), design.name);
    // Its number, if any, in reading order.
    EXPECT_EQ(frame->windowTitle(), entry::ui::Shown(design.caption));
    EXPECT_EQ(frame->widget()->size(), design.client);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // The picture box is cut off at the client area's edge.
    EXPECT_EQ(frame->widget()->findChild<QWidget*>("Picture1")->pos(), QPoint(0, 0));
  }
  auto* exercises = window.Frame(WindowId::ExercisesWindow)->widget();
  EXPECT_EQ(exercises->findChild<QWidget*>("Picture1")->size(), QSize(Px(4455), Px(2295)));
  EXPECT_EQ(exercises->findChild<QLabel*>("SkinLabel1")->text(),
            QString::fromUtf8(" لمزيد من التدريبات قم بزيارة موقع"));
  EXPECT_EQ(exercises->findChild<QPushButton*>("Command1")->text(), QString::fromUtf8("مورفان"));
  EXPECT_EQ(window.Frame(WindowId::AboutWindow)->y(), Px(400));
  // The two picture windows do not cover each other.
  EXPECT_FALSE(window.Frame(WindowId::QuickHelpWindow)
                   ->geometry()
                   .intersects(window.Frame(WindowId::ExercisesWindow)->geometry()));
}

TEST_F(HelpWindowsTest, SwitchClosesThePictureWindowsAndLeavesTheAboutWindow) {
  // Both ways of choosing must close the same windows. The about window from the first round is
  // still open in the second, as nothing here closes it.
  for (const bool fromMenu : {false, true}) {
    SCOPED_TRACE(fromMenu ? "menu" : "chooser");
    window.Choose(sections::AllSections()[1], fromMenu);
    ShowPicture(Kind::QuickHelp, "one21.gif");
    ShowPicture(Kind::Exercises, "one22.gif");
    window.RunMenuItem("mnuinfo");
    window.Choose(sections::AllSections()[3], fromMenu);
    EXPECT_FALSE(window.IsLoaded(WindowId::QuickHelpWindow));
    EXPECT_FALSE(window.IsLoaded(WindowId::ExercisesWindow));
    EXPECT_TRUE(window.IsLoaded(WindowId::AboutWindow));
  }
}

TEST_F(HelpWindowsTest, AboutWindowShowsItsPicturesAndEveryLineWhole) {
  window.RunMenuItem("mnuinfo");
  auto* about = window.Frame(WindowId::AboutWindow)->widget();
  EXPECT_EQ(static_cast<PictureBox*>(about->findChild<QWidget*>("Picture1"))->Picture(),
            Shipped("about.png"));
  // Only the presence of the second picture is checked, not which one it is.
  EXPECT_FALSE(about->findChild<QLabel*>("Image1")->pixmap().isNull());
  // Label4 shows just the host of the maker's address, without scheme or path; the other three
  // take the contact lines in order.
  const std::vector<std::pair<const char*, QString>> labels = {
      {"Label4", QUrl(kMakerPage).host()},
      {"Label1", ToQt(kMakerContactLines[0])},
      {"Label2", ToQt(kMakerContactLines[1])},
      {"Label3", ToQt(kMakerContactLines[2])},
  };
  for (const auto& [name, text] : labels) {
    SCOPED_TRACE(name);
    auto* label = about->findChild<QLabel*>(name);
    EXPECT_EQ(label->text(), text);
    // The text's advance must fit the label's contents, or the end of the line would be cut off.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width());
    EXPECT_LE(label->fontMetrics().height(), label->height());
    EXPECT_TRUE(about->rect().contains(label->geometry()));
  }
}

// Every web command hands one address to the browser on each press.
TEST_F(HelpWindowsTest, HelpAndWebCommandsOpenTheirPages) {
  window.Choose(sections::AllSections().front(), false);
  ShowPicture(Kind::Exercises, "one2.gif");
  window.RunMenuItem("mnuinfo");
  const QUrl helpPage = ShownHelpPage();
  const QUrl product(kProductPage);
  const QUrl maker(kMakerPage);
  struct Command {
    const char* name;
    std::function<void()> run;
    QUrl page;
  };
  const Command commands[] = {
      {"mnuhelp2", [&] { window.RunMenuItem("mnuhelp2"); }, helpPage},
      {"toolbar help", [&] { window.RunToolbarKey("help"); }, helpPage},
      {"mnuzanbar", [&] { window.RunMenuItem("mnuzanbar"); }, product},
      {"toolbar zanbar", [&] { window.RunToolbarKey("zanbar"); }, product},
      {"frmtd Command1",
       [&] {
         QTest::mouseClick(
             window.Frame(WindowId::ExercisesWindow)->widget()->findChild<QPushButton*>("Command1"),
             Qt::LeftButton);
       },
       maker},
      {"frmshow2 Label4",
       [&] {
         QTest::mouseClick(
             window.Frame(WindowId::AboutWindow)->widget()->findChild<QLabel*>("Label4"),
             Qt::LeftButton);
       },
       maker},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    pages.opened.clear();
    command.run();
    command.run();
    EXPECT_EQ(pages.opened, (std::vector<QUrl>{command.page, command.page}));
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HelpWindowsTest, F1OpensTheHelpPage) {
  window.Choose(sections::AllSections().front(), false);
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.Entry(EntryWindowOf(sections::AllSections().front()))
      ->Control(sections::linear::kCoefficientA)
      ->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  ASSERT_EQ(pages.opened.size(), 1u);
  EXPECT_EQ(pages.opened[0], ShownHelpPage());
}

// A pupil who has chosen nothing yet reaches the help from the chooser: F1, or its button.
TEST_F(HelpWindowsTest, ChooserOpensTheHelpPageBeforeAnySection) {
  const QUrl helpPage = ShownHelpPage();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QWidget* chooser = window.Frame(WindowId::ChooserWindow)->widget();
  window.findChild<QMdiArea*>()->setActiveSubWindow(window.Frame(WindowId::ChooserWindow));
  QTest::keyClick(chooser->findChild<QPushButton*>(), Qt::Key_F1);
  QTest::mouseClick(chooser->findChild<QPushButton*>("helpButton"), Qt::LeftButton);
  EXPECT_EQ(pages.opened, (std::vector<QUrl>{helpPage, helpPage}));
  EXPECT_TRUE(messages.shown.empty());
}

// A missing file, or one that is not a picture, leaves the window empty with a message.
TEST_F(HelpWindowsTest, UnreadablePictureLeavesAnEmptyWindowAndAMessage) {
  const struct {
    Kind kind;
    WindowId window;
    const char* file;
    const char* why;
  } cases[] = {
      {Kind::QuickHelp, WindowId::QuickHelpWindow, "missing.gif", "الملف غير موجود"},
      {Kind::Exercises, WindowId::ExercisesWindow, "src/README", "الملف ليس صورة يمكن عرضها"},
      {Kind::Exercises, WindowId::ExercisesWindow, "src", "هذا مجلد وليس ملفا"},
  };
  for (const auto& unreadable : cases) {
    SCOPED_TRACE(unreadable.file);
    messages.shown.clear();
    ShowPicture(unreadable.kind, "one1.gif");
    ShowPicture(unreadable.kind, unreadable.file);
    ASSERT_TRUE(window.IsLoaded(unreadable.window));
    EXPECT_TRUE(Pictures(unreadable.window)->Picture().Picture().isNull());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "عفوا.. تعذر عرض الصورة: " + std::string(unreadable.file) + " (" +
                                     unreadable.why + ")");
  }
}

TEST(OpenInBrowser, SaysSoWhenNoBrowserStarts) {
  const QUrl page("https://zanbar.example.org/");
  const struct {
    const char* name;
    bool started;
    std::vector<std::string> shown;
  } cases[] = {
      {"started", true, {}},
      {"no browser",
       false,
       {"عفوا.. تعذر فتح متصفح الانترنت لعرض الصفحة:\nhttps://zanbar.example.org/"}},
  };
  for (const auto& browser : cases) {
    SCOPED_TRACE(browser.name);
    entry::testing::RecordingMessages messages;
    std::vector<QUrl> tried;
    // The lambda takes the place of the real opener, and its result alone decides whether a
    // message follows.
    OpenInBrowser(page, messages, [&](const QUrl& url) {
      tried.push_back(url);
      return browser.started;
    });
    // One try in either case: a failure is reported, not repeated.
    EXPECT_EQ(tried, std::vector<QUrl>{page});
    EXPECT_EQ(messages.shown, browser.shown);
  }
}

// The local page goes to the browser, as a copy showing its numbers as the program does; when
// none takes it, or the one that took it fails to show it, the page is shown inside the
// program and nothing is said.
TEST(OpenHelpPage, OpensTheLocalPageOrShowsItInTheProgram) {
  const output::testing::CacheHome cache;
  enum class Browser { Shows, Fails, None };
  for (const Browser browser : {Browser::Shows, Browser::Fails, Browser::None}) {
    SCOPED_TRACE(static_cast<int>(browser));
    entry::testing::RecordingMessages messages;
    std::vector<QUrl> tried;
    std::vector<QString> shownInProgram;
    OpenHelpPage(
        messages, [&](const QString& page) { shownInProgram.push_back(page); },
        [&](const QUrl& url, const std::function<void()>& failed) {
          tried.push_back(url);
          if (browser == Browser::Fails) failed();
          return browser != Browser::None;
        });
    ASSERT_EQ(tried.size(), 1u);
    ASSERT_TRUE(tried[0].isLocalFile());
    EXPECT_TRUE(tried[0].toLocalFile().endsWith("/index.htm"));
    QFile copy(tried[0].toLocalFile());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(copy.readAll());
    EXPECT_TRUE(html.contains(QString::fromUtf8("{(\u20663\u2069،  \u20661\u2069)}")));
    EXPECT_TRUE(html.contains(QStringLiteral("<base href=\"file://")));
    const QString program = entry::ui::ProgramFile(kHelpPageFile);
    EXPECT_EQ(shownInProgram,
              browser == Browser::Shows ? std::vector<QString>{} : std::vector<QString>{program});
    EXPECT_TRUE(messages.shown.empty());
  }
}

// A browser that cannot show the page ends its opener with an error: that is told.
TEST(OpenWithBrowserWatched, ToldWhenTheOpenerEndsWithAnError) {
  QTemporaryDir folder;
  const auto script = [&](const char* name, const char* text) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  script("xdg-mime", "#!/bin/sh\necho chromium.desktop\n");
  script("xdg-open", "#!/bin/sh\nexit 4\n");
  const QByteArray savedPath = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(folder.path()) + ":/usr/bin:/bin");
  QEventLoop waiting;
  bool failed = false;
  const bool started =
      OpenWithBrowserWatched(QUrl::fromLocalFile(folder.filePath("index.htm")), [&] {
        failed = true;
        waiting.quit();
      });
  qputenv("PATH", savedPath);
  ASSERT_TRUE(started);
  // Until the opener has ended, however long it takes.
  waiting.exec();
  EXPECT_TRUE(failed);
}

// A desktop without a browser: the desktop names no application for web pages, and its
// opener is never started (it would start and open nothing).
TEST(OpenWithBrowser, OpensOnlyWhenTheDesktopNamesABrowser) {
  QTemporaryDir folder;
  QFile script(folder.filePath("xdg-mime"));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  // Prints an empty line, the answer of a desktop that has no application for the type asked
  // about.
  script.write("#!/bin/sh\necho\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray savedPath = qgetenv("PATH");
  // Only this folder is on the path, so no real xdg-mime or opener can be found. The script still
  // runs, since it names its shell by full path and echo is built into it.
  qputenv("PATH", QFile::encodeName(folder.path()));
  const bool webPage = OpenWithBrowser(QUrl("https://zanbar.example.org/"));
  const bool localPage = OpenWithBrowser(QUrl::fromLocalFile(folder.filePath("index.htm")));
  // Put back before the checks; the results were kept in variables so that no test code runs with
  // the short path longer than needed.
  qputenv("PATH", savedPath);
  EXPECT_FALSE(webPage);
  EXPECT_FALSE(localPage);
}

// The page inside the program reads right to left, from its top, with its own text.
TEST(HelpPageWindow, ShowsThePageRightToLeft) {
  HelpPageWindow window;
  window.ShowPage(entry::ui::ProgramFile(kHelpPageFile));
  window.show();
  EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
  const QString text = window.Page().toPlainText();
  EXPECT_TRUE(text.contains(QString::fromUtf8("زنبار")));
  // A cursor at position 0 stands at the start of the text, so the page opens at its top.
  EXPECT_EQ(window.Page().textCursor().position(), 0);
  // The direction of the text is separate from that of the window checked above, and both must be
  // right to left.
  EXPECT_EQ(window.Page().document()->firstBlock().textDirection(), Qt::RightToLeft);
}

// In Arabic-Indic digits the program's window numbers the page's lists in them, as text, and
// shows no numbers of Qt's own in 0–9; in Western digits Qt numbers them.
TEST(HelpPageWindow, NumbersItsListsInTheChosenDigits) {
  auto& digits = entry::ui::ShownDigits::Setting();
  const QString file = entry::ui::ProgramFile(kHelpPageFile);
  const auto contents = [](HelpPageWindow& window) {
    QStringList items;
    for (QTextBlock block = window.Page().document()->begin(); block.isValid();
         block = block.next())
      if (block.textList() && block.textList()->format().style() != QTextListFormat::ListDisc)
        items << block.text()
                     .remove(QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}]")))
                     .trimmed();
    return items;
  };
  digits.Choose(entry::Digits::ArabicIndic);
  HelpPageWindow window;
  window.ShowPage(file);
  const QStringList arabicIndic = contents(window);
  const QTextBlock first = window.Page().document()->findBlock(
      window.Page().document()->toPlainText().indexOf(QString::fromUtf8("البداية واختيار")));
  ASSERT_TRUE(first.textList());
  const QTextListFormat::Style arabicIndicStyle = first.textList()->format().style();
  const bool firstIsLink = first.begin().fragment().charFormat().isAnchor();
  digits.Choose(entry::Digits::Western);
  const QStringList western = contents(window);

  ASSERT_EQ(arabicIndic.size(), 13);
  EXPECT_EQ(FromQt(arabicIndic[0]), "١. البداية واختيار القسم");
  EXPECT_EQ(FromQt(arabicIndic[9]), "١٠. الحفظ والصورة والتقرير");
  EXPECT_EQ(FromQt(arabicIndic[12]), "١٣. للمعلمين");
  EXPECT_NE(arabicIndicStyle, QTextListFormat::ListDecimal);
  EXPECT_FALSE(firstIsLink) << "the number is not part of the item's link";
  ASSERT_EQ(western.size(), 13);
  EXPECT_EQ(FromQt(western[0]), "البداية واختيار القسم");
}

// The page's band is drawn whole, its title clear of the window's edge, in the program's window
// as in a browser.
TEST(HelpPageWindow, TheTitleBandIsWholeAndClearOfTheEdge) {
  HelpPageWindow window;
  window.resize(820, 600);
  window.ShowPage(entry::ui::ProgramFile(kHelpPageFile));
  window.show();
  const QImage page = window.Page().viewport()->grab().toImage();
  const QColor band(0x22, 0x39, 0x7a);
  const auto bandRow = [&](int y) {
    int inBand = 0;
    for (int x = 30; x < page.width() - 30; ++x) inBand += page.pixelColor(x, y) == band;
    return inBand == page.width() - 60;
  };
  // From above the title to below the line under it, each row the band across the page.
  int rows = 0;
  for (int y = 0; y < 200; ++y) rows += bandRow(y);
  EXPECT_GT(rows, 20);
  // The title's white letters stand well inside the band's right end, on each row.
  int bandRight = 0, rightmostText = 0;
  for (int y = 0; y < 200; ++y) {
    int rowBandRight = -1;
    for (int x = 0; x < page.width(); ++x)
      if (page.pixelColor(x, y) == band) rowBandRight = x;
    if (rowBandRight < 0) continue;
    bandRight = std::max(bandRight, rowBandRight);
    for (int x = 0; x < rowBandRight; ++x)
      if (page.pixelColor(x, y) == Qt::white) rightmostText = std::max(rightmostText, x);
  }
  EXPECT_GT(bandRight, page.width() - 30);
  EXPECT_LT(rightmostText, bandRight - 12);
  EXPECT_GT(rightmostText, page.width() / 2) << "the title stands at the right";
}

}  // namespace
}  // namespace zanbar::shell::ui

#include "help_windows_test.moc"

namespace zanbar::shell::ui {
namespace {

// Without an address nothing leads to a page that is not there.
TEST(WebAddresses, UnsetAddressesHideTheirButtonsItemsAndLabel) {
  const WebSettings none("", "");
  entry::testing::RecordingMessages messages;
  MainWindow window(&messages);
  window.Load();
  EXPECT_FALSE(window.MenuAction("mnuzanbar")->isVisible());
  EXPECT_FALSE(window.ToolbarAction("zanbar")->isVisible());
  EXPECT_TRUE(window.ToolbarAction("help")->isVisible());
  window.Choose(sections::AllSections().front(), false);
  window.SectionPorts().host.ShowPicture(Kind::Exercises, "one2.gif");
  QWidget* exercises = window.Frame(WindowId::ExercisesWindow)->widget();
  EXPECT_EQ(exercises->findChild<QPushButton*>("Command1"), nullptr);
  EXPECT_EQ(exercises->findChild<QLabel*>("SkinLabel1"), nullptr);
  // Nor a blank band where they would stand: the window ends with its picture.
  auto* picture = exercises->findChild<QWidget*>("Picture1");
  ASSERT_NE(picture, nullptr);
  EXPECT_LE(exercises->height(), picture->geometry().bottom() + 1);
  window.RunMenuItem("mnuinfo");
  EXPECT_EQ(window.Frame(WindowId::AboutWindow)->widget()->findChild<QLabel*>("Label4"), nullptr);
  EXPECT_TRUE(messages.shown.empty());
}

// A setting opens a web page or nothing: never a file, a program or another scheme.
TEST(WebAddresses, OnlyWebPagesAreTaken) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://school.example/tutor", "https://school.example/tutor"},
      {"  http://school.example/  ", "http://school.example/"},
      {"", ""},
      {"school.example", ""},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"ftp://school.example/", ""},
      {"https://", ""},
      {"https://exa mple.org/", ""},
      {"https://user:pass@school.example/", ""},
      {"https://user@school.example/", ""},
      {"https://@school.example/", ""},
      {"https://school.example/mail@school", "https://school.example/mail@school"},
  };
  for (const auto& [setting, taken] : cases) {
    SCOPED_TRACE(setting);
    EXPECT_EQ(AcceptedWebAddress(setting), QUrl(taken));
  }
  // 2,000 characters at most.
  const QString start = QStringLiteral("https://school.example/");
  const QString longest = start + QString(2000 - start.size(), QLatin1Char('a'));
  EXPECT_EQ(AcceptedWebAddress(longest), QUrl(longest));
  EXPECT_EQ(AcceptedWebAddress(longest + QLatin1Char('a')), QUrl());
  EXPECT_EQ(AcceptedWebAddress(start + QString(100000, QLatin1Char('a'))), QUrl());
}

// A look-alike international domain is shown in its ASCII form, as the file writes it, and
// one the file writes in letters is shown in that form too: Cyrillic "аррӏе.com" is not
// apple.com.
TEST(WebAddresses, AnInternationalDomainIsShownInItsAsciiForm) {
  for (const char* written : {"https://xn--80ak6aa92e.com/", "https://аррӏе.com/"}) {
    SCOPED_TRACE(written);
    const QUrl address = AcceptedWebAddress(QString::fromUtf8(written));
    ASSERT_FALSE(address.isEmpty());
    EXPECT_EQ(ShownHost(address), QStringLiteral("xn--80ak6aa92e.com"));
    EXPECT_EQ(ShownAddress(address), QStringLiteral("https://xn--80ak6aa92e.com/"));
  }
}

// Each address from the first file that sets it; a file that is there but cannot be read is
// passed over and told.
TEST(WebAddresses, TakenFromTheFirstFileThatSetsThemPastOnesThatCannotBeRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pupil = folder.filePath("pupil.conf"), school = folder.filePath("school.conf");
  for (const auto& [path, text] :
       {std::pair{pupil, "[web]\nmaker=https://maker.example/\n"},
        {school, "[web]\nmaker=https://other.example/\nproduct=https://school.example/\n"}}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  const WebAddresses web =
      ReadWebAddressesFrom({folder.filePath("none.conf"), folder.path(), pupil, school});
  EXPECT_EQ(web.maker, QUrl("https://maker.example/"));
  EXPECT_EQ(web.product, QUrl("https://school.example/"));
  EXPECT_EQ(web.problems,
            std::vector<std::string>{"تعذر قراءة ملف الإعدادات: " + FromQt(folder.path()) +
                                     " (هذا مجلد وليس ملفا)"});
}

}  // namespace
}  // namespace zanbar::shell::ui
