// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_solution.h"

#include <cmath>
#include <limits>
#include <vector>

#include "entry/core/messages.h"
#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/system/core/system_coefficients.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_elimination_texts.h"
#include "sections/system/core/system_line_meeting.h"
#include "sections/system/core/system_messages.h"
#include "sections/system/core/system_substitution.h"
#include "sections/system/core/system_text_parts.h"

namespace zanbar::sections::system {
namespace {

// Chooses a way to solve the two equations and writes the worked solution as text. Solve checks
// the boxes, reads them into the section state and passes the coefficients to SolutionText, which
// branches on ChooseMethod. The builders here handle systems where some coefficient is zero; the
// elimination texts come from their own header. Numbers are worked in floating point and then
// compared with exact fractions, so the printed steps agree with each other. A NumberError raised
// on the way ends in Solve as a message.
constexpr std::string_view kCoincidentText =
    "مجموعة غير منتهية من الحلول و تمثيلهما بيانيا خطين مستقيمين منطبقين";
constexpr std::string_view kParallelText = "لا يوجد حل و يمثلهما بيانيا خطين مستقيمين متوازيين";

// numerator ÷ denominator as an answer: rounded to one decimal from its exact value.
std::string RoundedQuotient(double numerator, double denominator) {
  // Has to come before the exact division, so that a zero denominator has already raised
  // NumberError when the fractions are divided.
  const std::string computed = Rounded(Quotient(numerator, denominator));  // throws for 0
  return Answer(computed, WrittenValue(numerator) / WrittenValue(denominator));
}

// Takes each coefficient as the decimal it is written as, so 0.1 counts as exactly 1/10 and not as
// the nearest double.
ExactEquation Exact(double a, double b, double c) {
  return {WrittenValue(a), WrittenValue(b), WrittenValue(c)};
}

// a1 = 0 and b2 = 0: the first equation gives y, the second x.
std::string FirstGivesYText(const Coefficients& equations) {
  const std::string y = RoundedQuotient(equations.c1, equations.b1);
  // a2 can still be 0 here, when the second equation's zeros were not typed as plain "0"; the
  // division then throws. Otherwise 2y = 6 with 4x = 10 gives y = 3 and x = 2.5.
  const std::string x = RoundedQuotient(equations.c2, equations.a2);
  return output::JoinLines(
      {std::string(kHeading),
       Line({"  ", Written(equations.b1), "ص=", Written(equations.c1), "-------(1)"}),
       Line({"  ", Written(equations.a2), "س=", Written(equations.c2), "-------(2)"}),
       std::string(kInFirst), Line({kDividingBy, Written(equations.b1), "      اذا ص=", y}),
       std::string(kInSecond), Line({kDividingBy, Written(equations.a2), "      اذا س=", x}),
       SolutionSet(x, y)});
}

// b1 = 0 and a2 = 0: the first equation gives x, the second y.
std::string FirstGivesXText(const Coefficients& equations) {
  const std::string x = RoundedQuotient(equations.c1, equations.a1);
  const std::string y = RoundedQuotient(equations.c2, equations.b2);
  return output::JoinLines(
      {std::string(kHeading),
       Line({"  ", Written(equations.a1), "س=", Written(equations.c1), "-------(1)"}),
       Line({Written(equations.b2), "ص=", Written(equations.c2), "-------(2)"}),
       std::string(kInFirst), Line({kDividingBy, Written(equations.a1), "      اذا  س=", x}),
       std::string(kInSecond), Line({kDividingBy, Written(equations.b2), "      اذا ص=", y}),
       SolutionSet(x, y)});
}

// a1 = 0: y from the first equation, substituted into the second.
std::string YFromFirstText(const Coefficients& equations) {
  // For 2y = 6 and 4x + 3y = 17: y = 3, the y term is 9 and x = (17 − 9) / 4 = 2. The unrounded y
  // is carried on, so the rounding of the shown y does not reach x.
  const double y = Quotient(equations.c1, equations.b1);
  const double yTerm = equations.b2 * y;
  const double x = Quotient(equations.c2 - yTerm, equations.a2);
  const Rational exactY = WrittenValue(equations.c1) / WrittenValue(equations.b1);
  const std::string shownY = Answer(Rounded(y), exactY);
  // The results come back in the order the computed numbers go in: b2·y, its negative, c2 − b2·y,
  // x. They stay as computed where each follows from the one before within rounding, else they are
  // rewritten from exact values. The final true asks for an x term that gives the shown x when
  // divided by a2, since the text prints that step.
  const auto [product, minusProduct, xTerm, shownX] = MendedSubstitution(
      {Rounded(yTerm), Rounded(-yTerm), Rounded(equations.c2 - yTerm), Rounded(x)}, kDoubleDigits,
      Exact(equations.a2, equations.b2, equations.c2), exactY, shownY, true);
  const std::string a2 = Written(equations.a2), c2 = Written(equations.c2);
  return output::JoinLines(
      {std::string(kHeading),
       Line({"  ", Written(equations.b1), "ص=", Written(equations.c1), "-------(1)"}),
       SecondEquation(equations), std::string(kInFirst),
       Line({kDividingBy, Written(equations.b1), "      اذاص=", shownY}),
       "بالتعويض فى المعادلة الثانية ينتج أن",
       Line({a2, "س+(", Written(equations.b2), ")×(", shownY, ")=", c2}),
       Line({a2, "س+(", product, ")=", c2}), Line({a2, "س=", c2, "+(", minusProduct, ")"}),
       Line({a2, "س=", xTerm}), Line({"س=", shownX}), SolutionSet(shownX, shownY)});
}

// a2 = 0: y from the second equation, substituted into the first; the y term b1·y, the
// x term c1 − b1·y and x are held in single precision.
std::string YFromSecondText(const Coefficients& equations) {
  const double y = Quotient(equations.c2, equations.b2);
  const double product = equations.b1 * y;
  const float yTerm = entry::StoreSingle(product);
  // Below single precision's normal range the y term would lose the digits x is found from
  // (written at one decimal it is 0 all the same): there c1 − b1·y and x take its double value.
  const double heldTerm = std::abs(product) < std::numeric_limits<float>::min() ? product : yTerm;
  const float xTerm = entry::StoreSingle(equations.c1 - heldTerm);
  // The difference is taken again in double instead of reusing xTerm, so it is rounded to single
  // only after the division.
  const float x = entry::StoreSingle(Quotient(equations.c1 - heldTerm, equations.a1));
  const Rational exactY = WrittenValue(equations.c2) / WrittenValue(equations.b2);
  const std::string shownY = Answer(Rounded(y), exactY);
  // Uses kSingleDigits because these terms passed through single precision, unlike in
  // YFromFirstText; the tolerance has to match the precision the numbers were held in.
  const auto [shownTerm, minusTerm, shownXTerm, shownX] = MendedSubstitution(
      {Rounded(yTerm), Rounded(-yTerm), Rounded(xTerm), Rounded(x)}, kSingleDigits,
      Exact(equations.a1, equations.b1, equations.c1), exactY, shownY, true);
  const std::string a1 = Written(equations.a1), c1 = Written(equations.c1);
  return output::JoinLines(
      {std::string(kHeading), FirstEquation(equations),
       Line({"  ", Written(equations.b2), "ص=", Written(equations.c2), "-------(2)"}),
       std::string(kInSecond), Line({kDividingBy, Written(equations.b2), "      اذاص=", shownY}),
       "بالتعويض فى المعادلة الاولى ينتج أن",
       Line({" ", a1, "س+(", Written(equations.b1), ")×(", shownY, ")=", c1}),
       Line({" اذا ", a1, "س+(", shownTerm, ")=", c1}),
       Line({"  اذا ", a1, "س=", c1, "+(", minusTerm, ")"}), Line({" اذا ", a1, "س=", shownXTerm}),
       Line({" اذا س=", shownX}), SolutionSet(shownX, shownY)});
}

}  // namespace

Method ChooseMethod(const Coefficients& equations) {
  // The two tests for a lone unknown in each equation come first, because such systems would
  // otherwise match the substitution tests below.
  if (equations.a1 == 0 && equations.b2 == 0) return Method::EachAloneFirstGivesY;
  if (equations.b1 == 0 && equations.a2 == 0) return Method::EachAloneFirstGivesX;
  // With 2x + 3y = 7 and −2x + y = 1, adding leaves 4y = 8. If b1 = −b2 too, both unknowns would
  // cancel. Crossing also turns away a1 = a2 = 0, which goes on to the verdicts.
  if (equations.a1 == -equations.a2 && equations.b1 != -equations.b2 && Crossing(equations))
    return Method::Adding;
  if (equations.a1 == 0 && equations.a2 != 0) return Method::YFromFirstIntoSecond;
  if (equations.a1 != 0 && equations.a2 == 0) return Method::YFromSecondIntoFirst;
  // Multiplying the first equation by −a2 makes its x coefficient the opposite of a2: x + 2y = 5
  // times 3 is 3x + 6y = 15, which added to −3x + y = −1 leaves 7y = 14. Systems with b1 = −b2
  // skip this even when they cross, so x + y = 3 with −2x − y = −5 reaches BothMultiplied.
  if (equations.a1 == 1 && equations.a2 < 0 && equations.b1 != -equations.b2 && Crossing(equations))
    return Method::FirstTimesMinusA2;
  // x + 2y = 3 with 2x + 4y = 6 is coincident; with 2x + 4y = 7 it is parallel, as b1·c2 = 14 but
  // c1·b2 = 12.
  switch (HowLinesMeet(equations)) {
    case Meeting::Coincident:
      return Method::CoincidentVerdict;
    case Meeting::Parallel:
      return Method::ParallelVerdict;
    case Meeting::Crossing:
      break;
  }
  return Method::BothMultiplied;
}

std::string SolutionText(const Coefficients& equations) {
  // Without a default label, a compiler that warns about switches can point out a new Method that
  // has no case.
  switch (ChooseMethod(equations)) {
    case Method::EachAloneFirstGivesY:
      return FirstGivesYText(equations);
    case Method::EachAloneFirstGivesX:
      return FirstGivesXText(equations);
    case Method::Adding:
      return AddingText(equations);
    case Method::YFromFirstIntoSecond:
      return YFromFirstText(equations);
    case Method::YFromSecondIntoFirst:
      return YFromSecondText(equations);
    case Method::FirstTimesMinusA2:
      return FirstTimesMinusA2Text(equations);
    case Method::CoincidentVerdict:
      return std::string(kCoincidentText);
    case Method::ParallelVerdict:
      return std::string(kParallelText);
    case Method::BothMultiplied:
      break;
  }
  return BothMultipliedText(equations);
}

bool Solve(entry::FormPort& form, SectionState& state, Ports& ports) {
  try {
    // The first equation is judged by its parsed values, so any spelling of zero counts. Both
    // checks return before ReadCoefficients, which leaves the kept state as it was.
    const double a1 = entry::ParseNumber(form.Text(kCoefficientA1));
    const double b1 = entry::ParseNumber(form.Text(kCoefficientB1));
    if (a1 == 0 && b1 == 0) {
      ports.messages.ShowMessage(kFirstCannotBeFormed);
      return false;
    }
    // Only the typed "0" and "0" count here; other zeros fail later, in a division.
    if (form.Text(kCoefficientA2) == "0" && form.Text(kCoefficientB2) == "0") {
      ports.messages.ShowMessage(kSecondCannotBeFormed);
      ports.messages.ShowMessage(entry::kCheckTheData);
      return false;
    }
    ReadCoefficients(form, state);
    ports.solution.Show();
    // If SolutionText throws, SetText is not reached, but the state has been read and Show has
    // already run.
    ports.solution.SetText(SolutionText(state.System()));
    return true;
  } catch (const entry::NumberError&) {
    // Text that is no number, a zero divisor and a product out of range share this one message;
    // exceptions of other types pass through to the caller.
    ports.messages.ShowMessage(entry::kCheckTheData);
    return false;
  }
}

}  // namespace zanbar::sections::system
