// SPDX-License-Identifier: GPL-3.0-or-later
// The parabola: 22 001 dots onto the sheet's picture, the heaviest drawing of the program,
// beside the same pixels written by a bare loop into an image of the sheet's size.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "graph/core/sheet_geometry.h"
#include "graph/ui/sheet_canvas.h"
#include "sections/common/core/headless_section.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_form.h"
#include "sections/quadratic/core/quadratic_graph.h"

namespace {

namespace quadratic = zanbar::sections::quadratic;
namespace graph = zanbar::graph;

constexpr quadratic::Coefficients kParabola{1, -5, 6};

void ParabolaOntoTheSheet(benchmark::State& state) {
  graph::ui::SheetCanvas sheet;
  for (auto _ : state) {
    quadratic::PlotParabola(sheet, kParabola);
    benchmark::DoNotOptimize(sheet.Image().constBits());
  }
}
BENCHMARK(ParabolaOntoTheSheet)->Unit(benchmark::kMicrosecond);

// The floor: the same arithmetic and the same pixels, straight into the image's rows.
void ParabolaRawPixelLoop(benchmark::State& state) {
  QImage image(graph::SheetWidthPixels, graph::SheetHeightPixels, QImage::Format_RGB32);
  image.fill(Qt::white);
  uchar* const bits = image.bits();
  const qsizetype rowBytes = image.bytesPerLine();
  const QRgb pen = qRgb(0, 0, 0);
  const auto [a, b, c] = kParabola;
  for (auto _ : state) {
    for (double x = -11; x <= 11; x += 0.001) {
      const double y = a * (x * x) + b * x + c;
      const double sx = static_cast<float>(graph::SheetX(x));
      const double sy = static_cast<float>(graph::SheetY(y));
      const double column = std::floor(sx * graph::PixelsPerCellAcross + 0.5);
      const double row = std::floor(sy * graph::PixelsPerCellDown + 0.5);
      if (column >= 0 && row >= 0 && column < graph::SheetWidthPixels &&
          row < graph::SheetHeightPixels)
        reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(row) *
                                           rowBytes)[static_cast<int>(column)] = pen;
    }
    benchmark::DoNotOptimize(bits);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ParabolaRawPixelLoop)->Unit(benchmark::kMicrosecond);

// The whole button: checks, a cleared sheet, the dots and the solution set.
void GraphButtonOntoTheSheet(benchmark::State& state) {
  zanbar::sections::testing::FakePorts fakes;
  graph::ui::SheetCanvas sheet;
  zanbar::sections::Ports ports{fakes.messages, sheet, fakes.solution, fakes.host};
  zanbar::sections::HeadlessSection window(std::make_unique<quadratic::QuadraticForm>(), ports);
  window.Type(quadratic::kCoefficientA, "1");
  window.Type(quadratic::kCoefficientB, "-5");
  window.Type(quadratic::kCoefficientC, "6");
  for (auto _ : state) benchmark::DoNotOptimize(window.Click(quadratic::kGraphButton));
}
BENCHMARK(GraphButtonOntoTheSheet)->Unit(benchmark::kMicrosecond);

}  // namespace
