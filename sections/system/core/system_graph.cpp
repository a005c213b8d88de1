// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "entry/core/messages.h"
#include "entry/core/number_text.h"
#include "graph/core/palette.h"
#include "graph/core/sheet_geometry.h"
#include "sections/system/core/system_coefficients.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_line_meeting.h"
#include "sections/system/core/system_messages.h"

namespace zanbar::sections::system {
namespace {

using entry::CheckedDouble;
using entry::ParseNumber;
using graph::SheetX;
using graph::SheetY;

// What each equation says when its line does not fit the sheet, by the line's direction.
struct TooSmallMessages {
  // DrawLine picks one of the three: horizontal when a is 0, vertical when b is 0, oblique
  // otherwise.
  std::string_view horizontal, vertical, oblique;
};

constexpr TooSmallMessages kFirstTooSmall = {
    "عفوا ...لا يمكن التمثيل البيانى للمعادلة الاولى لصغر مساحة الورقة البيانية",
    "عفوا...لا يمكن التمثيل البيانى للمعادلة الاولى لصغر مساحة الورقة البيانية",
    "لا يمكن التمثيل البيانى للمعادلة الاولى لصغر مساحة الورقة البيانية"};
constexpr TooSmallMessages kSecondTooSmall = {
    "لا يمكن التمثيل البيانى لصغر مساحة الورقة البيانية",
    "لا يمكن التمثيل البيانى لصغر مساحة الورقة البيانية",
    "لا يمكن التمثيل البيانى للمعادلة الثانية لصغر مساحة الورقة البيانية"};

constexpr std::string_view kCoincident = "الخطان منطبقان";
constexpr std::string_view kParallel = "الخطان متوازيان";
constexpr std::string_view kPointOffSheet =
    "عفوا... لا يمكن ظهور نقطة التقاطع على الرسم نظرا لصغر مساحة الشبكة البيانية";

constexpr std::string_view kNoVariables = "لا يمكن التمثيل البيانى لعدم وجود متغيرات";
constexpr std::string_view kEnterNumbers = "يجب ادخال ارقام";
constexpr std::string_view kEveryPointSolves = "كل نقطة على الخط المستقيم تكون حل للمعادلتين";
constexpr std::string_view kNoSolution = "لا يوجد حل للمعادلتين";
constexpr std::string_view kProjectionsCut =
    "عفوا... لن تظهر المساقط بصورة كاملة نظرا لان نقطة التقاطع خارج الورقة البيانية";

constexpr int kProjectionColour = 11;  // light cyan

// The comparisons are strict, so a value exactly on the bound is inside: Outside(7, 7) is false
// and Outside(7.01, 7) is true.
bool Outside(double value, double bound) { return value > bound || value < -bound; }

// a·x + b·y = c across the sheet from x = 8 to x = −8 (or from top to bottom when upright);
// the ends may lie off the sheet, which cuts them. Then its message, when it does not fit.
void DrawLine(double a, double b, double c, const TooSmallMessages& tooSmall, Ports& ports) {
  // Command1_Click has turned away a = b = 0 before any drawing, so b is a usable divisor in this
  // branch.
  if (a == 0) {
    const double lineY = CheckedDouble(c / b);
    ports.sheet.Line(56, SheetY(lineY), 0, SheetY(lineY));
    // The warning follows the drawing and doesn't replace it. Upright and level lines are held to
    // 7, while the intercepts of oblique lines are held to 8.
    if (Outside(lineY, 7)) ports.messages.ShowMessage(tooSmall.horizontal);
  } else if (b == 0) {
    const double lineX = CheckedDouble(c / a);
    ports.sheet.Line(SheetX(lineX), 0, SheetX(lineX), 28);
    if (Outside(lineX, 7)) ports.messages.ShowMessage(tooSmall.vertical);
  } else {
    // Solving for y gives y = c/b − (a/b)·x, so `slope` holds a/b, the line's slope with its sign
    // turned, and is subtracted below. For 2x + y = 5 the intercept is 5 and `slope` is 2, which
    // gives yRight = 5 − 16 = −11 and yLeft = 5 + 16 = 21.
    const double yIntercept = CheckedDouble(c / b), slope = CheckedDouble(a / b);
    const double yRight = CheckedDouble(yIntercept - slope * 8);
    const double yLeft = CheckedDouble(yIntercept - slope * -8);
    ports.sheet.Line(56, SheetY(yRight), 0, SheetY(yLeft));
    // Both intercepts must lie beyond 8 for the warning: x + y = 10 crosses both axes at 10 and
    // gets it, 2x + y = 10 crosses the x axis at 5 and does not. The quotient c / a is worked out
    // only when the first test holds.
    if (Outside(yIntercept, 8) && Outside(CheckedDouble(c / a), 8))
      ports.messages.ShowMessage(tooSmall.oblique);
  }
}

// x = xNumerator / xDenominator and y = yNumerator / yDenominator in single precision; a
// zero divisor fails like an overflow.
float IntersectionX(const SectionState& state) {
  // The cast makes the division run in double, so the quotient is rounded to single only once,
  // when it is stored.
  return entry::StoreSingle(static_cast<double>(state.xNumerator) / state.xDenominator);
}
float IntersectionY(const SectionState& state) {
  return entry::StoreSingle(static_cast<double>(state.yNumerator) / state.yDenominator);
}

// A numerator and denominator kept in single precision lose their digits below its normal
// range (every coefficient near 1e-22 puts x = 2 at 2.1); multiplied both by one power of two
// they keep them, and their quotient is exactly what it was.
std::pair<double, double> AboveUnderflow(double numerator, double denominator) {
  // An exact zero is left out because it has no digits to lose: a point on an axis has a zero
  // numerator.
  const auto below = [](double value) {
    return value != 0 && std::abs(value) < std::numeric_limits<float>::min();
  };
  const double larger = std::max(std::abs(numerator), std::abs(denominator));
  // Past this line at least one value is non-zero, so `larger` is too and ilogb has a finite
  // exponent to return. A pair whose larger member is 1 or more is left alone, since scaling it
  // down would only push the small member lower.
  if (larger >= 1 || !(below(numerator) || below(denominator))) return {numerator, denominator};
  const int exponent = std::ilogb(larger);
  // The larger value lands between 1 and 2 in size. With 6e-44 and 3e-44 the exponent is −144, and
  // the pair becomes about 1.338 and 0.669, whose quotient is still 2.
  return {std::ldexp(numerator, -exponent), std::ldexp(denominator, -exponent)};
}

// Cramer's rule, with the y fraction written with both signs turned, so the two denominators are
// opposite numbers. For 2x + y = 5 and x − y = 1, x = −6 / −3 = 2 and y = 3 / 3 = 1. Nothing is
// divided here, so parallel lines can store their zero denominators; whoever reads the point must
// first check that the lines cross.
void KeepIntersection(SectionState& state) {
  const auto [xNumerator, xDenominator] = AboveUnderflow(state.c1 * state.b2 - state.b1 * state.c2,
                                                         state.a1 * state.b2 - state.a2 * state.b1);
  const auto [yNumerator, yDenominator] = AboveUnderflow(state.a2 * state.c1 - state.a1 * state.c2,
                                                         state.a2 * state.b1 - state.a1 * state.b2);
  state.xNumerator = entry::StoreSingle(xNumerator);
  state.xDenominator = entry::StoreSingle(xDenominator);
  state.yNumerator = entry::StoreSingle(yNumerator);
  state.yDenominator = entry::StoreSingle(yDenominator);
}

// A coordinate rounded to one decimal, halves to even, and held in single precision.
std::string RoundedSingle(const Rational& coordinate) {
  return entry::NumberText(entry::StoreSingle(NearestDouble(RoundedExactly(coordinate, 1))));
}

// The verdict or the point, rounded to one decimal, into the solution-set box.
void WriteOutcome(entry::FormPort& form, const SectionState& state, Ports& ports) {
  switch (HowLinesMeet(state.System())) {
    case Meeting::Coincident:
      form.SetText(kSolutionSetBox, kCoincident);
      return;
    case Meeting::Parallel:
      form.SetText(kSolutionSetBox, kParallel);
      return;
    case Meeting::Crossing:
      break;
  }
  const float x = IntersectionX(state), y = IntersectionY(state);
  // The point written is the rounding of the exact one, as the algebraic solution states it:
  // single precision can round a tie such as 3.55 down, or move the seventh digit.
  const ExactPoint exact = ExactMeetingPoint(state.System());
  form.SetText(kSolutionSetBox,
               "{(" + RoundedSingle(exact.x) + "،  " + RoundedSingle(exact.y) + ")}");
  if (Outside(x, 7) || Outside(y, 7)) ports.messages.ShowMessage(kPointOffSheet);
}

}  // namespace

bool DrawGraph(entry::FormPort& form, SectionState& state, Ports& ports) {
  try {
    const double a1 = ParseNumber(form.Text(kCoefficientA1));
    const double b1 = ParseNumber(form.Text(kCoefficientB1));
    if (a1 == 0 && b1 == 0) {
      ports.messages.ShowMessage(kFirstCannotBeFormed);
      return false;
    }
    const double a2 = ParseNumber(form.Text(kCoefficientA2));
    const double b2 = ParseNumber(form.Text(kCoefficientB2));
    if (a2 == 0 && b2 == 0) {
      ports.messages.ShowMessage(kSecondCannotBeFormed);
      ports.messages.ShowMessage(entry::kCheckTheData);
      return false;
    }
    ports.host.SetCommand(entry::CommandItem::ReportButton, true);
    form.SetEnabled(kProjectionsButton, true);
    ports.sheet.Clear();  // shows the sheet
    ports.sheet.SetPenWidth(2);
    ReadCoefficients(form, state);
    KeepIntersection(state);
    DrawLine(state.a1, state.b1, state.c1, kFirstTooSmall, ports);
    DrawLine(state.a2, state.b2, state.c2, kSecondTooSmall, ports);
    WriteOutcome(form, state, ports);
    return true;
  } catch (const entry::NumberError&) {
    ports.messages.ShowMessage(entry::kCheckTheData);
    return false;
  }
}

bool DrawProjectionLines(const entry::FormPort& form, const SectionState& state, Ports& ports,
                         int paletteColour) {
  try {
    const double a1 = ParseNumber(form.Text(kCoefficientA1));
    const double b1 = ParseNumber(form.Text(kCoefficientB1));
    if (a1 == 0 && b1 == 0) {
      ports.messages.ShowMessage(entry::kNoEquation);
      return false;
    }
    const double a2 = ParseNumber(form.Text(kCoefficientA2));
    const double b2 = ParseNumber(form.Text(kCoefficientB2));
    if (a2 == 0 && b2 == 0) {
      ports.messages.ShowMessage(kNoVariables);
      ports.messages.ShowMessage(kEnterNumbers);
      return false;
    }
    // The coefficients as last typed, the point as last solved.
    switch (HowLinesMeet(state.System())) {
      case Meeting::Coincident:
        ports.messages.ShowMessage(kEveryPointSolves);
        return false;
      case Meeting::Parallel:
        ports.messages.ShowMessage(kNoSolution);
        return false;
      case Meeting::Crossing:
        break;
    }
    const float x = IntersectionX(state), y = IntersectionY(state);
    const double sheetX = SheetX(x), sheetY = SheetY(y);
    const auto colour = graph::PaletteColour(paletteColour);
    ports.sheet.SetPenWidth(1);
    ports.sheet.SetLineStyle(graph::LineStyle::Dash);
    ports.sheet.Line(sheetX, 14, sheetX, sheetY, colour);
    ports.sheet.Line(28, sheetY, sheetX, sheetY, colour);
    if (Outside(x, 8) || Outside(y, 8)) ports.messages.ShowMessage(kProjectionsCut);
    return true;
  } catch (const entry::NumberError&) {
    ports.messages.ShowMessage(kEnterNumbers);
    return false;
  }
}

bool DrawProjections(entry::FormPort& form, const SectionState& state, Ports& ports) {
  const bool drawn = DrawProjectionLines(form, state, ports, kProjectionColour);
  form.SetEnabled(kProjectionsButton, false);
  return drawn;
}

}  // namespace zanbar::sections::system
