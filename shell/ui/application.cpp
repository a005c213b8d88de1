// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/application.h"

#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "entry/ui/application_setup.h"
#include "entry/ui/idle_memory.h"
#include "entry/ui/program_files.h"
#include "entry/ui/quiet_console.h"
#include "output/ui/report_folder.h"
#include "shell/ui/intro_window.h"
#include "shell/ui/main_window.h"

namespace zanbar::shell {

namespace {

// Qt aborts when no windowing system can be reached; the pupil gets one line and status 2.
void NoDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fputs(
      "zanbar: no display to show the tutor on (is DISPLAY set?); the command line needs "
      "none: zanbar --help\n",
      stderr);
  std::_Exit(2);
}

}  // namespace

// Read as the PNG it is: asking Qt which format a file is loads every image plugin, and keeps
// them loaded, for a file Qt reads itself. A window without its own icon still works: a problem
// reading it is not worth a message at each start. It then takes the style's, made once here:
// without an icon each title bar makes the style's anew at every paint, and Qt keeps each of
// those in its picture cache.
QIcon ProgramIcon() {
  std::string problem;
  const QImage picture =
      entry::ui::ReadPictureAt(entry::ui::ProgramFile("org.example.zanbar.png"), problem, "png");
  if (picture.isNull()) return QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton);
  return QIcon(QPixmap::fromImage(picture));
}

int RunWindows(int argc, char** argv) {
  entry::ui::QuietQtConsole();
  const QtMessageHandler quiet = qInstallMessageHandler(NoDisplay);
  QApplication application(argc, argv);
  qInstallMessageHandler(quiet);
  entry::ui::ConfigureApplication(application);
  entry::ui::InstallQtArabicTranslations(application);
  // The menu entry's name: Wayland desktops join the window to that entry by it (X11 ones by
  // the entry's StartupWMClass, the program's name).
  const QString appId = QStringLiteral("org.example.zanbar");
  application.setDesktopFileName(appId);
  application.setWindowIcon(ProgramIcon());
  // A report a day old has been read; one a word processor still shows stays.
  output::ui::RemoveOldReports(output::ui::ReportFolder(), QDateTime::currentDateTimeUtc());
  std::unique_ptr<ui::MainWindow> main;
  // The main window is made and loaded while the pupil reads the intro, so that OK only shows
  // it, painted once with its skin and chooser in place.
  const auto makeMain = [&main] {
    if (main) return;
    main = std::make_unique<ui::MainWindow>();
    main->Load();
    // Its window on the screen too, unmapped: OK then only maps it.
    main->winId();
  };
  auto intro = std::make_unique<ui::IntroWindow>();
  QObject::connect(intro.get(), &ui::IntroWindow::Shown, makeMain);
  QObject::connect(intro.get(), &ui::IntroWindow::Accepted, [&main, makeMain] {
    makeMain();
    main->showMaximized();
  });
  // Cancel ends the program before the main window ever shows.
  if (intro->exec() != QDialog::Accepted) return 0;
  intro.reset();
  entry::ui::TimerPause pause(1000, entry::ui::ReturnFreedMemory);
  entry::ui::IdleMemoryReturn idleMemoryReturn(application, pause);
  return application.exec();
}

}  // namespace zanbar::shell
