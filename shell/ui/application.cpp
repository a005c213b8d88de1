#include "shell/ui/application.h"

#include <QApplication>

#include "entry/ui/application_setup.h"

namespace zanbar::shell {

int RunApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  entry::ui::ConfigureApplication(app);
  return app.exec();
}

}  // namespace zanbar::shell
