// SPDX-License-Identifier: GPL-3.0-or-later
// One of a lab's machines for the load test: stores COUNT lines of one pupil on the server of
// the libpq service, as the practice does, then sends what it had to keep. Exit status 0 when
// every line reached the server.
// A SERVICE ending in ".sqlite" is a stand-in server in that SQLite file that refuses every
// third event it is sent, so programs on one machine keep, send and rewrite the kept file at
// once; those keep sending at the end until everything is there.
#include <QCoreApplication>
#include <QString>
#include <iostream>
#include <string>

#include "progress/sql/kept_lines_store.h"
#include "progress/sql/sql_progress_store.h"

namespace {

using zanbar::progress::ProgressStore;
using zanbar::progress::sql::SqlProgressStore;

class FlakyServer : public ProgressStore {
 public:
  explicit FlakyServer(const QString& file) : store_(file, 60000) {}
  std::vector<std::string> Pupils() override { return store_.Pupils(); }
  void AddPupil(const std::string& name) override { store_.AddPupil(name); }
  zanbar::progress::PupilRecord Load(const std::string& pupil) override {
    return store_.Load(pupil);
  }
  void Record(const zanbar::progress::ProgressEvent& event,
              std::span<const zanbar::progress::MasteryChange> mastery) override {
    static int sent = 0;
    if (++sent % 3 == 0) throw zanbar::progress::StoreFailure("لا يجيب");
    store_.Record(event, mastery);
  }
  std::vector<zanbar::progress::StoredExercise> Workings(const std::string& pupil) override {
    return store_.Workings(pupil);
  }

 private:
  SqlProgressStore store_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 5) {
    std::cerr << "usage: progress_load_client SERVICE PUPIL COUNT KEPT-FILE\n";
    return 2;
  }
  const QString service = QString::fromLocal8Bit(argv[1]);
  const std::string pupil = argv[2];
  const int count = std::stoi(argv[3]);
  const bool flaky = service.endsWith(QStringLiteral(".sqlite"));
  zanbar::progress::sql::KeptLinesStore store(
      [service, flaky]() -> std::unique_ptr<ProgressStore> {
        if (flaky) return std::make_unique<FlakyServer>(service);
        return SqlProgressStore::OnServer(service);
      },
      QString::fromLocal8Bit(argv[4]), std::chrono::seconds(0));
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
  for (int tries = flaky ? 1000 : 1; tries > 0; --tries)
    if (store.SendKept()) return 0;
  return 1;
}
