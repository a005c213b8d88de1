// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet of 30 quadratics, from the seed to the PDF or OpenDocument bytes: the exercises
// made, each solved by its section, the pages laid out with their graphs and written. The goal is
// under two seconds.
#include <benchmark/benchmark.h>

#include <QBuffer>

#include "sections/section_table.h"
#include "worksheet/core/answered_worksheet.h"
#include "worksheet/ui/worksheet_files.h"

namespace {

namespace worksheet = zanbar::worksheet;

constexpr int kExercises = 30;

void ThirtyExerciseWorksheet(benchmark::State& state) {
  const bool pdf = state.range(0) == 1;
  const auto& quadratic = *zanbar::sections::FindSection("quadratic");
  const auto& intermediate = *zanbar::sections::FindLevel(quadratic.exercises(), 2);
  for (auto _ : state) {
    const auto exercises = worksheet::MakeExercises(quadratic, intermediate, kExercises, 7);
    const auto answered = worksheet::AnswerWorksheet("", exercises, {});
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    worksheet::ui::WriteWorksheet(bytes, answered, {}, pdf);
    benchmark::DoNotOptimize(bytes.data().size());
  }
}
BENCHMARK(ThirtyExerciseWorksheet)->ArgName("pdf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
