// SPDX-License-Identifier: GPL-3.0-or-later
// The practice with a year's history of a class in its database: 40 pupils, each with 2,000
// lines stored (400 exercises of five lines, every section in turn). Choosing a pupil's next
// exercise and storing a judged line each have a goal of under 5 ms; the teacher's class view,
// read from it whole, under 500 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "practice/core/next_exercise.h"
#include "practice/core/practice_session.h"
#include "progress/sql/sql_progress_store.h"
#include "sections/section_table.h"

namespace {

namespace practice = zanbar::practice;
namespace progress = zanbar::progress;
namespace sections = zanbar::sections;

constexpr int kPupils = 40, kExercisesEach = 400, kLinesEach = 5;

std::string Pupil(int number) { return "تلميذ " + std::to_string(number); }

// A pupil's year: right lines, slips and remarks, as the checker judges them.
void Practise(progress::ProgressStore& store, const std::string& pupil) {
  practice::PracticeSession session(&store, pupil);
  const auto all = sections::AllSections();
  const char* lines[] = {"س=1", "2س=4", "لاحظ أن", "ص=2", "س=2"};
  for (int exercise = 0; exercise < kExercisesEach; ++exercise) {
    const auto& section = all[static_cast<size_t>(exercise) % all.size()];
    if (!session.Next(&section)) continue;
    for (int line = 0; line < kLinesEach; ++line) {
      if (section.checkProblem)
        session.Line(lines[line]);
      else
        session.Click(line, -line);
    }
  }
}

struct ClassDatabase {
  ClassDatabase() {
    store = std::make_unique<progress::sql::SqlProgressStore>(
        folder.filePath(QStringLiteral("progress.sqlite")));
    for (int pupil = 0; pupil < kPupils; ++pupil) Practise(*store, Pupil(pupil));
  }
  QTemporaryDir folder;
  std::unique_ptr<progress::sql::SqlProgressStore> store;
};

ClassDatabase& Class() {
  static int count = 1;
  static char name[] = "zanbar_bench";
  static char* arguments[] = {name, nullptr};
  static QCoreApplication application(count, arguments);
  static ClassDatabase database;
  return database;
}

// As `zanbar practice` does it: the pupil's record read from the database, then the choice.
void NextExerciseFromTheDatabase(benchmark::State& state) {
  auto& database = Class();
  const auto& section = sections::AllSections()[static_cast<size_t>(state.range(0))];
  int pupil = 0;
  for (auto _ : state) {
    const auto record = database.store->Load(Pupil(pupil++ % kPupils));
    benchmark::DoNotOptimize(practice::NextExercise(record, section, 1));
  }
}
BENCHMARK(NextExerciseFromTheDatabase)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void NextExerciseOfAnySection(benchmark::State& state) {
  const auto record = Class().store->Load(Pupil(7));
  for (auto _ : state) benchmark::DoNotOptimize(practice::NextExerciseOfAny(record, 1));
  // What the pupil's history holds, to show it is a year's.
  size_t lines = 0;
  for (const auto& exercise : Class().store->Workings(Pupil(7))) lines += exercise.events.size();
  state.counters["pupil's lines"] = static_cast<double>(lines);
  state.counters["exercises done"] = static_cast<double>(record.done.size());
}
BENCHMARK(NextExerciseOfAnySection)->Unit(benchmark::kMillisecond);

// A line judged, its mastery traced and the event stored in its own transaction.
void StoreAJudgedLine(benchmark::State& state) {
  auto& database = Class();
  practice::PracticeSession session(database.store.get(), Pupil(3));
  session.Next(sections::FindSection("linear"));
  for (auto _ : state) benchmark::DoNotOptimize(session.Line("2س=4"));
  if (!session.NotSaving().empty()) state.SkipWithError("the store failed");
}
BENCHMARK(StoreAJudgedLine)->Unit(benchmark::kMillisecond);

// «متابعة الفصل» as it opens: every pupil's mastery, attempts and slips, and the class's slips.
void ReadTheClassView(benchmark::State& state) {
  auto& database = Class();
  size_t attempts = 0;
  for (auto _ : state) {
    const auto view = database.store->ReadClassView();
    attempts = 0;
    for (const auto& row : view.rows) attempts += static_cast<size_t>(row.attempts);
    benchmark::DoNotOptimize(view);
  }
  state.counters["lines read"] = static_cast<double>(attempts);
}
BENCHMARK(ReadTheClassView)->Unit(benchmark::kMillisecond);

}  // namespace
