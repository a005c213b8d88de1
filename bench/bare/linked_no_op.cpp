// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a command that needs no display: a program that loads the same Qt libraries
// as the tutor and returns.
#include <QApplication>
#include <QGuiApplication>
#include <QStyle>

int main(int argc, char**) {
  // Never true: the calls only keep the Gui and Widgets libraries among those loaded.
  if (argc < 0)
    return static_cast<int>(QGuiApplication::platformName().size()) + !QApplication::style();
  return 0;
}
