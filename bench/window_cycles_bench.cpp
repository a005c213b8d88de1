// SPDX-License-Identifier: GPL-3.0-or-later
// Each child window opened and closed 200 times, as a pupil's long session would: the memory
// it takes must come back. Counted after the allocator has returned its free pages, past 20
// cycles of warming up (the fonts, the style and the pictures each window keeps for the next);
// a window whose cycles keep more than 512 bytes each on the heap is reported as an error. Run on
// the release build: cmake --preset bench && cmake --build --preset bench &&
// build/bench/window_cycles_bench, beside the program, whose pictures and icon its windows
// show.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <functional>
#include <string>

#include "entry/tests/recording_messages.h"
#include "entry/ui/application_setup.h"
#include "entry/ui/idle_memory.h"
#include "sections/section_table.h"
#include "shell/core/window_id.h"
#include "shell/ui/application.h"
#include "shell/ui/main_window.h"
#include "worksheet/ui/worksheet_window.h"

namespace {

using zanbar::shell::WindowId;
using zanbar::shell::ui::MainWindow;

constexpr int kWarmUpCycles = 20;
constexpr int kCycles = 200;
constexpr double kMostKeptBytesPerCycle = 512;

// What one cycle opens and then closes, in a main window that is loaded and shown.
struct Cycle {
  std::function<void(MainWindow&)> open;
  std::function<void(MainWindow&)> close;
};

void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

std::size_t HeapInUse() {
  Settle();
  zanbar::entry::ui::ReturnFreedMemory();
  return mallinfo2().uordblks;
}

// The process's resident memory, kB.
long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  return 0;
}

void OpenAndClose(benchmark::State& state, const Cycle& cycle) {
  zanbar::entry::testing::RecordingMessages messages;
  MainWindow main(&messages);
  main.resize(1024, 740);
  main.show();
  main.Load();
  const auto once = [&] {
    cycle.open(main);
    Settle();  // painted, as the pupil sees it
    cycle.close(main);
    Settle();
  };
  for (int i = 0; i < kWarmUpCycles; ++i) once();
  const std::size_t heapBefore = HeapInUse();
  const long residentBefore = ResidentKilobytes();
  for (auto _ : state) once();
  const double kept = double(HeapInUse()) - double(heapBefore);
  state.counters["heap_kept_B_per_cycle"] = kept / kCycles;
  state.counters["resident_grown_kB"] = double(ResidentKilobytes() - residentBefore);
  if (kept / kCycles > kMostKeptBytesPerCycle)
    state.SkipWithError(("the heap kept " + std::to_string(long(kept)) + " bytes").c_str());
}

void Unload(MainWindow& main, WindowId window) { main.Unload(window); }

void RegisterCycles() {
  const auto& first = zanbar::sections::AllSections().front();
  const auto graphed = [](const zanbar::sections::Section& section) { return section.usesSheet; };
  const zanbar::sections::Section* graphSection = nullptr;
  for (const auto& section : zanbar::sections::AllSections())
    if (graphed(section) && !graphSection) graphSection = &section;
  const std::pair<std::string, Cycle> cycles[] = {
      {"chooser",
       {[](MainWindow& m) { m.RunMenuItem("mnunew"); },
        [](MainWindow& m) { Unload(m, WindowId::ChooserWindow); }}},
      {"sheet",
       {[](MainWindow& m) { m.Sheet(); }, [](MainWindow& m) { Unload(m, WindowId::SheetWindow); }}},
      {"solution",
       {[](MainWindow& m) { m.Solution(); },
        [](MainWindow& m) { Unload(m, WindowId::SolutionWindow); }}},
      {"graph settings",
       {[graphSection](MainWindow& m) {
          m.Choose(*graphSection, true);
          m.RunMenuItem("mnusetb");
        },
        [](MainWindow& m) { Unload(m, WindowId::GraphSettingsWindow); }}},
      {"quick help",
       {[](MainWindow& m) {
          m.SectionPorts().host.ShowPicture(zanbar::entry::PictureWindow::QuickHelp, "one1.gif");
        },
        [](MainWindow& m) { Unload(m, WindowId::QuickHelpWindow); }}},
      {"exercises",
       {[](MainWindow& m) {
          m.SectionPorts().host.ShowPicture(zanbar::entry::PictureWindow::Exercises, "one2.gif");
        },
        [](MainWindow& m) { Unload(m, WindowId::ExercisesWindow); }}},
      {"about",
       {[](MainWindow& m) { m.RunMenuItem("mnuinfo"); },
        [](MainWindow& m) { Unload(m, WindowId::AboutWindow); }}},
      {"check",
       {[&first](MainWindow& m) {
          m.Choose(first, true);
          m.SectionPorts().host.ShowCheckWindow();
        },
        [](MainWindow& m) { Unload(m, WindowId::CheckWindow); }}},
      {"worksheet",
       {[](MainWindow& m) { m.RunMenuItem("mnuworksheet"); },
        [](MainWindow& m) {
          for (auto* window : m.findChildren<zanbar::worksheet::ui::WorksheetWindow*>())
            window->close();
        }}},
  };
  for (const auto& [name, cycle] : cycles)
    benchmark::RegisterBenchmark(("OpenAndClose/" + name).c_str(), OpenAndClose, cycle)
        ->Iterations(kCycles)
        ->Unit(benchmark::kMillisecond);
  for (const auto& section : zanbar::sections::AllSections())
    benchmark::RegisterBenchmark(("OpenAndClose/" + std::string(section.command)).c_str(),
                                 OpenAndClose,
                                 Cycle{[&section](MainWindow& m) { m.Choose(section, true); },
                                       [&section](MainWindow& m) {
                                         Unload(m, zanbar::shell::EntryWindowOf(section));
                                         Unload(m, WindowId::SheetWindow);
                                         Unload(m, WindowId::StripWindow);
                                       }})
        ->Iterations(kCycles)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zanbar::entry::ui::ConfigureApplication(app);
  // As the program sets it (see ProgramIcon).
  app.setWindowIcon(zanbar::shell::ProgramIcon());
  RegisterCycles();
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  return 0;
}
