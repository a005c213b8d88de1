// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a command that needs no display: a program that loads the same Qt libraries
// as the tutor's command line (Core, Gui and Sql) and returns.
#include <QGuiApplication>
#include <QSqlDatabase>

int main(int argc, char**) {
  // Never true: the calls only keep the Gui and Sql libraries among those loaded.
  if (argc < 0)
    return static_cast<int>(QGuiApplication::platformName().size()) +
           static_cast<int>(QSqlDatabase::drivers().size());
  return 0;
}
