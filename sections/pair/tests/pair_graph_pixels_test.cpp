// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "entry/core/form_model.h"
#include "graph/core/sheet_geometry.h"
#include "graph/ui/sheet_canvas.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/pair/core/pair_design.h"
#include "sections/pair/core/pair_form.h"
#include "sections/pair/core/pair_graph.h"

namespace zanbar::sections::pair {
namespace {

QPoint Pixel(double x, double y) {
  return {static_cast<int>(graph::SheetX(x) * graph::PixelsPerCellAcross),
          static_cast<int>(graph::SheetY(y) * graph::PixelsPerCellDown)};
}

// On a real sheet: a thick dot in the pen colour, and each plot wipes the one before.
TEST(PairGraphOnTheSheet, OnlyTheLastDotStaysInThePenColour) {
  testing::FakePorts fakes;
  graph::ui::SheetCanvas sheet;
  Ports ports{fakes.messages, sheet, fakes.solution, fakes.host};
  PairForm form;
  entry::FormModel model(form.Design(),
                         [&](std::string_view box) { form.TextChanged(model, box); });
  const QRgb untouched = sheet.Image().pixel(Pixel(1, 1));
  sheet.SetPenColour({0, 0, 255});

  model.SetText(kCoordinateX, "1");
  model.SetText(kCoordinateY, "1");
  ASSERT_TRUE(PlotPoint(model, ports));
  EXPECT_EQ(sheet.Image().pixel(Pixel(1, 1)), qRgb(0, 0, 255));
  // The dot is thick: three pixels off its centre are still blue.
  EXPECT_EQ(sheet.Image().pixel(Pixel(1, 1) + QPoint(3, 0)), qRgb(0, 0, 255));

  model.SetText(kCoordinateX, "2");
  model.SetText(kCoordinateY, "3");
  ASSERT_TRUE(PlotPoint(model, ports));
  EXPECT_EQ(sheet.Image().pixel(Pixel(1, 1)), untouched);
  EXPECT_EQ(sheet.Image().pixel(Pixel(2, 3)), qRgb(0, 0, 255));
  // The wiping grey shows only where the grid picture leaves the sheet uncovered.
  EXPECT_EQ(sheet.Image().pixel(460, 100), qRgb(128, 128, 128));
}

}  // namespace
}  // namespace zanbar::sections::pair
