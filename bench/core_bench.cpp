// SPDX-License-Identifier: GPL-3.0-or-later
// The work behind every keystroke and every solve must stay far below a frame.
#include <benchmark/benchmark.h>

#include "entry/core/number_text.h"
#include "sections/common/core/headless_section.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/linear/core/linear_design.h"
#include "sections/linear/core/linear_form.h"
#include "sections/linear/core/linear_solution.h"

namespace {

void NumberTextOfDouble(benchmark::State& state) {
  // A third has no finite decimal form, so the text comes from a value that cannot be written out
  // in full.
  double value = 1.0 / 3.0;
  for (auto _ : state) benchmark::DoNotOptimize(zanbar::entry::NumberText(value));
}
BENCHMARK(NumberTextOfDouble);

void ParseNumberOfABox(benchmark::State& state) {
  // The text has blanks on both ends, a sign, a fraction and an exponent, so one pass goes through
  // all of these.
  for (auto _ : state) benchmark::DoNotOptimize(zanbar::entry::ParseNumber(" -12.5e-3 "));
}
BENCHMARK(ParseNumberOfABox);

void OneUnknownSolutionText(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(zanbar::sections::linear::SolutionText({3, 1, 2, 1, -1, 0.33f}));
}
BENCHMARK(OneUnknownSolutionText);

void KeystrokeRebuildsThePreview(benchmark::State& state) {
  // The ports and the section are built before the loop, so only the typing is timed.
  zanbar::sections::testing::FakePorts fakes;
  zanbar::sections::HeadlessSection window(std::make_unique<zanbar::sections::linear::LinearForm>(),
                                           fakes.ports);
  bool flip = false;
  for (auto _ : state) {
    // The text alternates between "12" and "13", so each pass really changes the box and never
    // types the value already there.
    window.Type(zanbar::sections::linear::kCoefficientA, flip ? "12" : "13");
    flip = !flip;
  }
}
BENCHMARK(KeystrokeRebuildsThePreview);

}  // namespace
