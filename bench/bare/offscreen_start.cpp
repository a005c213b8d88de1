// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a command that draws: a program that starts Qt on the offscreen platform and
// returns.
#include <QGuiApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  return 0;
}
