// SPDX-License-Identifier: GPL-3.0-or-later
// One of a lab's machines for the load test: stores COUNT lines of one pupil on the server of
// the libpq service, as the practice does, then sends what it had to keep. Exit status 0 when
// every line reached the server.
#include <QCoreApplication>
#include <QString>
#include <iostream>
#include <string>

#include "progress/sql/kept_lines_store.h"
#include "progress/sql/sql_progress_store.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 5) {
    std::cerr << "usage: progress_load_client SERVICE PUPIL COUNT KEPT-FILE\n";
    return 2;
  }
  const QString service = QString::fromLocal8Bit(argv[1]);
  const std::string pupil = argv[2];
  const int count = std::stoi(argv[3]);
  using zanbar::progress::sql::SqlProgressStore;
  zanbar::progress::sql::KeptLinesStore store(
      [service] { return SqlProgressStore::OnServer(service); }, QString::fromLocal8Bit(argv[4]));
  for (int line = 1; line <= count; ++line) {
    const zanbar::progress::MasteryChange change[] = {
        {"linear", "move-term", line / (count + 1.0)}};
    store.Record({.pupil = pupil,
                  .section = "linear",
                  .exercise = std::to_string(line % 7) + " 3 7",
                  .lineNumber = line,
                  .text = pupil + " " + std::to_string(line),
                  .mark = line % 3 ? "✓" : "✗",
                  .slip = line % 3 ? "" : "sign-not-changed",
                  .skills = "move-term"},
                 change);
  }
  return store.SendKept() ? 0 : 1;
}
