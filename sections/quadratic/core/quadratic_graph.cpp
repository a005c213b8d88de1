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
// only when xv is on the grid: for a tiny a, xv lies so far out that xv² leaves the range
// although the height, c − b²/4a, fits.
bool TurningPointOffGrid(const Coefficients& k) {
  const double xv = CheckedDouble(-k.b / (2 * k.a));
  if (xv > 7 || xv < -7) return true;
  const double height = CheckedDouble(k.a * (xv * xv) + k.b * xv + k.c);
  return height > 7 || height < -7;
}

std::string Set(const std::string& first, const std::string& second) {
  return "{" + first + "،" + second + "}";
}

}  // namespace

void PlotParabola(graph::SheetPort& sheet, const Coefficients& k) {
  sheet.SetPenWidth(1);
  for (double x = -11; x <= 11; x += 0.001) {
    const double y = CheckedDouble(k.a * (x * x) + k.b * x + k.c);
    const float sx = entry::StoreSingle(graph::SheetX(x));
    const float sy = entry::StoreSingle(graph::SheetY(y));
    sheet.Point(sx, sy);
  }
}

std::string GraphSolutionSet(const Coefficients& k) {
  const auto [a, b, c] = k;
  const auto [plus, minus] = RootsOf(k);
  const double r1 = RoundTo(CheckedDouble(plus), 1);
  const double r2 = RoundTo(CheckedDouble(minus), 1);
  if (a == 1) return r1 == r2 ? "{" + NumberText(r1) + "}" : Set(NumberText(r1), NumberText(r2));
  if (b == 0 && c == 0) return "{0}";
  if (c == 0) return Set("0", NumberText(RoundTo(CheckedDouble(-b / a), 1)));
  if (b == 0 && c < 0) {
    const double s = std::sqrt(CheckedDouble(-c / a));
    return Set(NumberText(RoundTo(s, 1)), NumberText(RoundTo(-s, 1)));
  }
  return Set(NumberText(r1), NumberText(r2));
}

bool Command1_Click(entry::FormPort& form, Ports& ports) {
  if (ReportBlankCoefficient(form, ports.messages)) return false;
  ports.host.SetCommand(entry::CommandItem::ReportButton, true);
  ports.sheet.Clear();
  try {
    const Coefficients k = ReadCoefficients(form);
    PlotParabola(ports.sheet, k);
    const double discriminant = Discriminant(k);
    if (k.a == 0) {
      // A straight line is no parabola: wipe it, and there are no roots to divide out.
      ports.sheet.Clear();
      ports.messages.ShowMessage(kNotQuadratic);
      throw entry::NumberError();
    }
    if (TurningPointOffGrid(k)) ports.messages.ShowMessage(kSheetTooSmall);
    if (discriminant < 0) {
      form.SetText(kResultBox, kEmptySet);
      return true;
    }
    form.SetText(kResultBox, GraphSolutionSet(k));
    return true;
  } catch (const entry::NumberError&) {
    ports.messages.ShowMessage(entry::kCheckTheData);
    return false;
  }
}

}  // namespace zanbar::sections::quadratic
