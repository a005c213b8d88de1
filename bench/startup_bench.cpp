// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the main window with its menus, toolbar and chooser, and the first graph sheet.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "entry/tests/recording_messages.h"
#include "entry/ui/application_setup.h"
#include "graph/ui/grid_picture.h"
#include "graph/ui/sheet_canvas.h"
#include "shell/ui/main_window.h"

namespace {

void MainWindowLoad(benchmark::State& state) {
  // Declared outside the loop because the windows hold its address; it must outlive each of them.
  zanbar::entry::testing::RecordingMessages messages;
  for (auto _ : state) {
    // Building, loading and destroying the window all fall inside the timed pass.
    zanbar::shell::ui::MainWindow window(&messages);
    window.Load();
  }
}
BENCHMARK(MainWindowLoad)->Unit(benchmark::kMillisecond);

void FreshSheet(benchmark::State& state) {
  for (auto _ : state) {
    zanbar::graph::ui::SheetCanvas canvas;
    benchmark::DoNotOptimize(canvas.Image().bits());
  }
}
BENCHMARK(FreshSheet)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before the QApplication, whose constructor picks the platform plugin from this
  // variable.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Widgets may exist only while a QApplication does, so it is created before the benchmarks run.
  QApplication app(argc, argv);
  zanbar::entry::ui::ConfigureApplication(app);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  return 0;
}
