// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_graph.h"

#include "entry/core/messages.h"
#include "entry/core/number_text.h"
#include "graph/core/palette.h"
#include "graph/core/sheet_geometry.h"
#include "sections/linear2/core/linear2_design.h"

namespace zanbar::sections::linear2 {
namespace {

using entry::CheckedDouble;

// Draws a·x + b·y = c on the sheet and, on request, the projections of one of its points.
// DrawGraph checks and reads the boxes, wipes the sheet and picks a helper by which coefficient is
// 0; the helpers also switch the projections button. The projections read the boxes again rather
// than reuse anything from the graph, and draw over it. Conversion failures in either path surface
// as NumberError and end in a message and false.
constexpr std::string_view kMissing = "عفوا ..يجب ادخال جميع البيانات";
constexpr std::string_view kSheetTooSmall = "لا يمكن التمثيل البيانى لصغر مساحة الورقة البيانية";
constexpr std::string_view kXConstant =
    "فى هذه المعادلة قيمة س تكون ثابتة و   قيمة ص اي عدد حقيقي  ";
constexpr std::string_view kEnterNumbers = "يجب ادخال ارقام";
constexpr std::string_view kProjectionsCutOff =
    "عفوا...لا يمكن ظهور المساقط كاملة لصغر مساحة الشكل البيانى";

// The sheet's edges in sheet units and the graph x at its left and right edges.
constexpr double kSheetLeft = 0, kSheetRight = 56, kSheetTop = 0, kSheetBottom = 28;
// The sheet spans x from -8 to 8, so its 56 units give 3.5 to each unit of x.
constexpr double kEdgeX = 8;
// Light cyan, the projections' colour.
constexpr int kProjectionsColour = 11;

double SheetYChecked(double y) { return CheckedDouble(graph::SheetY(y)); }

// a = 0: the line y = c / b; it is drawn even when it leaves the sheet.
void DrawHorizontal(entry::FormPort& form, Ports& ports, double b, double c) {
  const double y = CheckedDouble(c / b);
  const double sheetY = SheetYChecked(y);
  ports.sheet.Line(kSheetRight, sheetY, kSheetLeft, sheetY);
  form.SetEnabled(kProjectionsButton, true);
  // The limits themselves pass: y = 7 gives no message, y = 7.5 does.
  if (y > 7 || y < -7) ports.messages.ShowMessage(kSheetTooSmall);
}

// b = 0: the line x = c / a, drawn from the unrounded x; the assumed-x box shows x to one
// decimal.
void DrawVertical(entry::FormPort& form, Ports& ports, double a, double c) {
  form.SetEnabled(kProjectionsButton, false);
  ports.messages.ShowMessage(kXConstant);
  const float x = entry::StoreSingle(c / a);
  // With a = 3 and c = 1 the box shows 0.3 while the line stands at 0.333.
  form.SetText(kAssumedXBox, entry::NumberText(entry::RoundTo(x, 1)));
  const double sheetX = graph::SheetX(x);
  ports.sheet.Line(sheetX, kSheetTop, sheetX, kSheetBottom);
  if (x > 7 || x < -7) ports.messages.ShowMessage(kSheetTooSmall);
}

// Only the axis crossings are looked at: a line near a corner is told too small as well.
void DrawGeneral(entry::FormPort& form, Ports& ports, double a, double b, double c) {
  form.SetEnabled(kProjectionsButton, true);
  const double yCrossing = CheckedDouble(c / b);
  const double slope = CheckedDouble(a / b);
  // For 1·x + 2·y = 6 the crossing is 3 and the slope term 0.5, so the ends are y = -1 at x = 8
  // and y = 7 at x = -8.
  const double yRight = CheckedDouble(yCrossing - slope * kEdgeX);
  const double yLeft = CheckedDouble(yCrossing - slope * -kEdgeX);
  ports.sheet.Line(kSheetRight, SheetYChecked(yRight), kSheetLeft, SheetYChecked(yLeft));
  const double xCrossing = CheckedDouble(c / a);
  const bool yOff = yCrossing > 8 || yCrossing < -8;
  const bool xOff = xCrossing > 8 || xCrossing < -8;
  // One crossing in range is enough to stay silent. x + y = 10 crosses both axes at 10 and is
  // reported, though it has been drawn.
  if (yOff && xOff) ports.messages.ShowMessage(kSheetTooSmall);
}

}  // namespace

bool DrawGraph(entry::FormPort& form, Ports& ports) {
  const std::string aText = form.Text(kCoefficientA), bText = form.Text(kCoefficientB),
                    cText = form.Text(kCoefficientC);
  // An emptied box does not hold the blank mark; it goes on to ParseNumber and ends in the catch
  // below.
  if (aText == entry::BlankMark || bText == entry::BlankMark || cText == entry::BlankMark) {
    ports.messages.ShowMessage(kMissing);
    return false;
  }
  try {
    const double a = entry::ParseNumber(aText), b = entry::ParseNumber(bText);
    // Tested before the wipe and before c is read, so the earlier drawing stays on the sheet.
    if (a == 0 && b == 0) {
      ports.messages.ShowMessage(entry::kNoEquation);
      form.SetVisible(kPreviewBox, false);
      return false;
    }
    ports.sheet.Clear();
    // Width 2 draws solid whatever style the projections left.
    ports.sheet.SetPenWidth(2);
    const double c = entry::ParseNumber(cText);
    if (a == 0) {
      DrawHorizontal(form, ports, b, c);
    } else if (b == 0) {
      DrawVertical(form, ports, a, c);
    } else {
      DrawGeneral(form, ports, a, b, c);
    }
    return true;
  } catch (const entry::NumberError&) {
    // Also catches what the three helpers throw, after the sheet was wiped.
    ports.messages.ShowMessage(entry::kCheckTheData);
    return false;
  }
}

// The button stays off even when the drawing stops on a check.
bool DrawProjections(entry::FormPort& form, Ports& ports) {
  // Only a new graphical solution offers the projections again.
  form.SetEnabled(kProjectionsButton, false);
  return DrawProjectionLines(form, ports, kProjectionsColour, graph::LineStyle::Dash);
}

bool DrawProjectionLines(entry::FormPort& form, Ports& ports, int paletteIndex,
                         graph::LineStyle style) {
  try {
    const double a = entry::ParseNumber(form.Text(kCoefficientA));
    const double b = entry::ParseNumber(form.Text(kCoefficientB));
    if (a == 0 && b == 0) {
      ports.messages.ShowMessage(entry::kNoEquation);
      form.SetVisible(kPreviewBox, false);
      ports.messages.ShowMessage(kEnterNumbers);
      return false;
    }
    const double c = entry::ParseNumber(form.Text(kCoefficientC));
    const double x = entry::ParseNumber(form.Text(kAssumedXBox));
    // An upright line has no single y for the assumed x, and the division below needs b nonzero.
    if (b == 0) {
      ports.messages.ShowMessage(kEnterNumbers);
      return false;
    }
    // For 1·x + 2·y = 6 at x = 2 this is (6 - 2) / 2 = 2, the point (2, 2). Each step is checked,
    // not just the result.
    const double y = CheckedDouble(CheckedDouble(c - CheckedDouble(a * x)) / b);
    // Both coordinates are converted before the pen is touched, so a failure here leaves sheet and
    // pen as they were.
    const double sheetX = CheckedDouble(graph::SheetX(x)), sheetY = SheetYChecked(y);
    const auto colour = graph::PaletteColour(paletteIndex);
    // DrawGraph leaves the pen at width 2, which would draw the dashes solid.
    ports.sheet.SetPenWidth(1);
    ports.sheet.SetLineStyle(style);
    ports.sheet.Line(sheetX, graph::SheetY(0), sheetX, sheetY, colour);
    ports.sheet.Line(graph::SheetX(0), sheetY, sheetX, sheetY, colour);
    if (x > 8 || x < -8) ports.messages.ShowMessage(kProjectionsCutOff);
    return true;
  } catch (const entry::NumberError&) {
    ports.messages.ShowMessage(kEnterNumbers);
    return false;
  }
}

}  // namespace zanbar::sections::linear2
