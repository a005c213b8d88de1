// The work behind every keystroke and every solve must stay far below a frame.
#include <benchmark/benchmark.h>

#include "entry/core/form_model.h"
#include "entry/core/number_text.h"
#include "sections/one/core/frm_one.h"
#include "sections/one/core/one_solution.h"

namespace {

void NumberTextOfDouble(benchmark::State& state) {
  double value = 1.0 / 3.0;
  for (auto _ : state) benchmark::DoNotOptimize(zanbar::entry::NumberText(value));
}
BENCHMARK(NumberTextOfDouble);

void ParseNumberOfABox(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zanbar::entry::ParseNumber(" -12.5e-3 "));
}
BENCHMARK(ParseNumberOfABox);

void OneUnknownSolutionText(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(zanbar::sections::one::SolutionText({3, 1, 2, 1, -1, 0.33f}));
}
BENCHMARK(OneUnknownSolutionText);

void KeystrokeRebuildsThePreview(benchmark::State& state) {
  zanbar::sections::one::FrmOne form;
  zanbar::entry::FormModel model(form.Spec(),
                                 [&](std::string_view box) { form.TextChanged(model, box); });
  bool flip = false;
  for (auto _ : state) {
    model.SetText("Text1", flip ? "12" : "13");
    flip = !flip;
  }
}
BENCHMARK(KeystrokeRebuildsThePreview);

}  // namespace
