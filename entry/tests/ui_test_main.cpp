// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "entry/ui/application_setup.h"

// Window tests share one application object, offscreen, with the program's fonts and
// right-to-left layout. Settings come from an empty folder of the run's own, never from the
// computer's or the user's, and the user's cache (the reports) is another.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  const QTemporaryDir settings;
  for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
    QSettings::setPath(QSettings::NativeFormat, scope, settings.path());
  // The program finds its settings files where the desktop's variables name their folders.
  for (const char* folders : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
    qputenv(folders, QFile::encodeName(settings.path()));
  const QTemporaryDir cache;
  qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
  zanbar::entry::ui::ConfigureApplication(app);
  return RUN_ALL_TESTS();
}
