// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include "entry/ui/application_setup.h"

// Window tests share one application object, offscreen, with the program's fonts and
// right-to-left layout.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  zanbar::entry::ui::ConfigureApplication(app);
  return RUN_ALL_TESTS();
}
