// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_graph.h"

#include <cmath>

#include "entry/core/command_item.h"
#include "entry/core/messages.h"
#include "entry/core/number_text.h"
#include "graph/core/sheet_geometry.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_roots.h"

namespace zanbar::sections::quadratic {
namespace {

using entry::CheckedDouble;
using entry::NumberText;
using entry::RoundTo;

constexpr std::string_view kNotQuadratic =
    "لكى تكون المعادلة تربيعية يجب الا يكون معامل س2  يساوى الصفر";
constexpr std::string_view kSheetTooSmall =
    "عفوا...لا يمكن التمثيل البياني كاملا نظرا لصغر مساحة الورقة البيانية";

// The grid shows −7 … 7 both ways; the bounds themselves still fit. The height is looked at
// only when the turning point's x is on the grid: for a tiny a, it lies so far out that its
// square leaves the range although the height, c − b²/4a, fits.
bool TurningPointOffGrid(const Coefficients& coefficients) {
  const double turningX = CheckedDouble(-coefficients.b / (2 * coefficients.a));
  if (turningX > 7 || turningX < -7) return true;
  const double height = CheckedDouble(coefficients.a * (turningX * turningX) +
                                      coefficients.b * turningX + coefficients.c);
  return height > 7 || height < -7;
}

std::string SetOfTwo(const std::string& first, const std::string& second) {
  return "{" + first + "،" + second + "}";
}

}  // namespace

void PlotParabola(graph::SheetPort& sheet, const Coefficients& coefficients) {
  sheet.SetPenWidth(1);
  for (double x = -11; x <= 11; x += 0.001) {
    const double y = CheckedDouble(coefficients.a * (x * x) + coefficients.b * x + coefficients.c);
    const float sheetX = entry::StoreSingle(graph::SheetX(x));
    const float sheetY = entry::StoreSingle(graph::SheetY(y));
    sheet.Point(sheetX, sheetY);
  }
}

std::string GraphSolutionSetText(const Coefficients& coefficients) {
  const auto [a, b, c] = coefficients;
  const auto [plus, minus] = RootsOf(coefficients);
  const double root1 = RoundTo(CheckedDouble(plus), 1);
  const double root2 = RoundTo(CheckedDouble(minus), 1);
  if (a == 1)
    return root1 == root2 ? "{" + NumberText(root1) + "}"
                          : SetOfTwo(NumberText(root1), NumberText(root2));
  if (b == 0 && c == 0) return "{0}";
  if (c == 0) return SetOfTwo("0", NumberText(RoundTo(CheckedDouble(-b / a), 1)));
  if (b == 0 && c < 0) {
    const double squareRoot = std::sqrt(CheckedDouble(-c / a));
    return SetOfTwo(NumberText(RoundTo(squareRoot, 1)), NumberText(RoundTo(-squareRoot, 1)));
  }
  return SetOfTwo(NumberText(root1), NumberText(root2));
}

bool DrawGraph(entry::FormPort& form, Ports& ports) {
  if (ReportBlankCoefficient(form, ports.messages)) return false;
  ports.host.SetCommand(entry::CommandItem::ReportButton, true);
  ports.sheet.Clear();
  try {
    const Coefficients coefficients = ReadCoefficients(form);
    PlotParabola(ports.sheet, coefficients);
    const double discriminant = Discriminant(coefficients);
    if (coefficients.a == 0) {
      // A straight line is no parabola: wipe it, and there are no roots to divide out.
      ports.sheet.Clear();
      ports.messages.ShowMessage(kNotQuadratic);
      throw entry::NumberError();
    }
    if (TurningPointOffGrid(coefficients)) ports.messages.ShowMessage(kSheetTooSmall);
    if (discriminant < 0) {
      form.SetText(kResultBox, kEmptySet);
      return true;
    }
    form.SetText(kResultBox, GraphSolutionSetText(coefficients));
    return true;
  } catch (const entry::NumberError&) {
    ports.messages.ShowMessage(entry::kCheckTheData);
    return false;
  }
}

}  // namespace zanbar::sections::quadratic
