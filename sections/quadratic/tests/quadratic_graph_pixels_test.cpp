// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPainter>
#include <string>
#include <variant>

#include "entry/core/form_model.h"
#include "graph/core/sheet_geometry.h"
#include "graph/core/sheet_ops.h"
#include "graph/ui/sheet_canvas.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_form.h"

namespace zanbar::sections::quadratic {
namespace {

namespace op = graph::sheet_op;

// Compares the parabola on a real SheetCanvas with what Qt paints for the same points. Graph
// presses the graph button for whichever sheet it is handed; the first test calls it with a
// recorder and then with the canvas, paints the recorded points with QPainter and wants equal
// images. The second test looks at single spots, using Pixel to turn equation coordinates into a
// pixel by cutting off the fraction.
QPoint Pixel(double x, double y) {
  return {static_cast<int>(graph::SheetX(x) * graph::PixelsPerCellAcross),
          static_cast<int>(graph::SheetY(y) * graph::PixelsPerCellDown)};
}

// Runs the graphical solution on the given sheet, the pen red.
void Graph(graph::SheetPort& sheet, const char* a, const char* b, const char* c) {
  testing::FakePorts fakes;
  Ports ports{fakes.messages, sheet, fakes.solution, fakes.host};
  QuadraticForm form;
  entry::FormModel model(form.Design(),
                         [&](std::string_view box) { form.TextChanged(model, box); });
  model.SetText(kCoefficientA, a);
  model.SetText(kCoefficientB, b);
  model.SetText(kCoefficientC, c);
  // Set before the click and has to outlast it, since PlotParabola sets only the pen's width.
  sheet.SetPenColour({255, 0, 0});
  form.Click(model, kGraphButton, ports);
}

// The dots on a real sheet are exactly those a painter draws for the recorded points: one
// pixel each, in the pen colour, cut off at the sheet's edge.
TEST(QuadraticGraphOnTheSheet, DotsArePaintersThinPoints) {
  struct Case {
    const char *a, *b, *c;
    bool wiped;  // a straight line is wiped again
  };
  const Case cases[] = {{"1", "-5", "6", false},       {"-0.3", "0.7", "2.1", false},
                        {"0.01", "0", "-3", false},    {"25", "0", "-0.5", false},
                        {"1", "0", "40", false},       {"0", "0.5", "1", true},
                        {"1e36", "1.1e37", "0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b + " | " + c.c);
    graph::SheetRecorder recorded;
    Graph(recorded, c.a, c.b, c.c);
    graph::ui::SheetCanvas sheet;
    // Copied before anything is drawn, so it holds the bare sheet; for a wiped line it stays that
    // way and is the expected picture.
    QImage expected = sheet.Image().copy();
    Graph(sheet, c.a, c.b, c.c);
    if (!c.wiped) {
      QPainter painter(&expected);
      painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::SolidLine, Qt::SquareCap));
      for (const auto& sheetOp : recorded.ops)
        if (const auto* p = std::get_if<op::Point>(&sheetOp))
          painter.drawPoint(
              QPointF(p->sx * graph::PixelsPerCellAcross, p->sy * graph::PixelsPerCellDown));
    }
    EXPECT_EQ(sheet.Image(), expected);
  }
}

TEST(QuadraticGraphOnTheSheet, TheParabolaPassesItsRootsAndTurningPoint) {
  graph::ui::SheetCanvas sheet;
  Graph(sheet, "1", "-5", "6");
  for (const auto& [x, y] : {std::pair{2.0, 0.0}, {3.0, 0.0}, {2.5, -0.25}, {0.0, 6.0}})
    EXPECT_EQ(sheet.Image().pixel(Pixel(x, y)), qRgb(255, 0, 0)) << x << ", " << y;
  // At x = 2.5 the curve lies at −0.25, so the spot at height 1, inside the parabola, must not be
  // red.
  EXPECT_NE(sheet.Image().pixel(Pixel(2.5, 1)), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace zanbar::sections::quadratic
