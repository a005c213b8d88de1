// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pair/core/pair_graph.h"

#include "entry/core/messages.h"
#include "entry/core/number_text.h"
#include "graph/core/palette.h"
#include "graph/core/sheet_geometry.h"
#include "sections/pair/core/pair_design.h"

namespace zanbar::sections::pair {
namespace {

// Turns the two typed coordinates into a dot on the sheet. PlotPoint looks for blank texts,
// converts both, tests the range and only then draws, so a refused pair shows its message and
// leaves the sheet as it was.
constexpr std::string_view kEnterBoth = "يجب ادخال قيم س ، ص";

// The first bound broken, in the order x above, x below, y above, y below; empty when none.
std::string_view RangeMessage(float x, float y) {
  if (x > 7) return "لا يمكن التمثيل لاحداثي سينى اكبر من 7 لصغر مساحة الشبكة";
  if (x < -7) return "لا يمكن التمثيل لاحداثي سينى أصغر من -7 لصغر مساحة الشبكة";
  if (y > 7) return "لا يمكن التمثيل لاحداثي صادي اكبر من 7 لصغر مساحة الشبكة";
  if (y < -7) return "لا يمكن التمثيل لاحداثي صادي أصغر من -7 لصغر مساحة الشبكة";
  return {};
}

}  // namespace

bool PlotPoint(entry::FormPort& form, Ports& ports) {
  const std::string xText = form.Text(kCoordinateX), yText = form.Text(kCoordinateY);
  if (xText == entry::BlankMark || yText == entry::BlankMark) {
    ports.messages.ShowMessage(kEnterBoth);
    ports.messages.ShowMessage(entry::kCheckTheData);
    return false;
  }
  float x = 0, y = 0;
  try {
    x = entry::StoreSingle(entry::ParseNumber(xText));
    y = entry::StoreSingle(entry::ParseNumber(yText));
  } catch (const entry::NumberError&) {
    ports.messages.ShowMessage(entry::kCheckTheData);
    return false;
  }
  // The range is tested on the single-precision values and includes its ends: 7 is plotted, 7.5 is
  // refused, and 7.0000001 has already rounded to 7.
  if (const auto message = RangeMessage(x, y); !message.empty()) {
    ports.messages.ShowMessage(message);
    return false;
  }
  // This wipes the earlier dot, so it has to come before the circle; after it, the new dot would
  // be lost.
  ports.sheet.SetBackground(graph::PaletteColour(8));
  ports.sheet.SetPenWidth(7);
  ports.sheet.Circle(graph::SheetX(x), graph::SheetY(y), 0.1);
  return true;
}

}  // namespace zanbar::sections::pair
