#include "shell/ui/application.h"

#include <QApplication>
#include <memory>

#include "cli/ui/run_command_line.h"
#include "entry/ui/application_setup.h"
#include "entry/ui/quiet_console.h"
#include "shell/ui/intro_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/toolbar_icons.h"

namespace zanbar::shell {

int RunApplication(int argc, char** argv) {
  // With arguments the program is a command-line tool, and some requests need no display.
  if (argc > 1) return cli::RunCommandLine(argc, argv);
  entry::ui::QuietQtConsole();
  QApplication app(argc, argv);
  entry::ui::ConfigureApplication(app);
  entry::ui::InstallQtArabicTranslations(app);
  app.setWindowIcon(ui::ToolbarIcon("zanbar"));
  std::unique_ptr<ui::MainWindow> main;
  ui::IntroWindow intro;
  QObject::connect(&intro, &ui::IntroWindow::Accepted, [&main] {
    main = std::make_unique<ui::MainWindow>();
    main->showMaximized();
    main->Load();
  });
  // Cancel ends the program before the main window ever shows.
  if (intro.exec() != QDialog::Accepted) return 0;
  return app.exec();
}

}  // namespace zanbar::shell
