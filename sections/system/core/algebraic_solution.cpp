/*
 * Solves two linear equations in x and y and writes out the steps as text. A click reads the
 * coefficients, ChooseMethod picks the first method whose conditions hold, and SolutionText builds
 * the text for it, here for substitution and the verdicts, elsewhere for elimination. Calculations
 * use unrounded values and rounding is for display. A NumberError from any step ends the click
 * with a message.
 */
#include "sections/system/core/algebraic_solution.h"

#include <cmath>
#include <limits>
#include <vector>

#include "entry/core/messages.h"
#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/system/core/elimination_texts.h"
#include "sections/system/core/line_meeting.h"
#include "sections/system/core/read_coefficients.h"
#include "sections/system/core/solution_lines.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_messages.h"

namespace zanbar::sections::system {
namespace {

constexpr std::string_view kCoincidentText =
    "مجموعة غير منتهية من الحلول و تمثيلهما بيانيا خطين مستقيمين منطبقين";
constexpr std::string_view kParallelText = "لا يوجد حل و يمثلهما بيانيا خطين مستقيمين متوازيين";

// a1 = 0 and b2 = 0: the first equation gives y, the second x.
std::string FirstGivesYText(const Coefficients& s) {
  // With 2y = 6 and 3x = 12 this gives y = 3 and x = 4; neither equation needs the other.
  const double y = Quotient(s.c1, s.b1), x = Quotient(s.c2, s.a2);
  return output::JoinLines(
      {std::string(kHeading), Line({"  ", Written(s.b1), "ص=", Written(s.c1), "-------(1)"}),
       Line({"  ", Written(s.a2), "س=", Written(s.c2), "-------(2)"}), std::string(kInFirst),
       Line({kDividingBy, Written(s.b1), "      اذا ص=", Rounded(y)}), std::string(kInSecond),
       Line({kDividingBy, Written(s.a2), "      اذا س=", Rounded(x)}),
       SolutionSet(Rounded(x), Rounded(y))});
}

// b1 = 0 and a2 = 0: the first equation gives x, the second y.
std::string FirstGivesXText(const Coefficients& s) {
  const double x = Quotient(s.c1, s.a1), y = Quotient(s.c2, s.b2);
  return output::JoinLines(
      {std::string(kHeading), Line({"  ", Written(s.a1), "س=", Written(s.c1), "-------(1)"}),
       Line({Written(s.b2), "ص=", Written(s.c2), "-------(2)"}), std::string(kInFirst),
       Line({kDividingBy, Written(s.a1), "      اذا  س=", Rounded(x)}), std::string(kInSecond),
       Line({kDividingBy, Written(s.b2), "      اذا ص=", Rounded(y)}),
       SolutionSet(Rounded(x), Rounded(y))});
}

// a1 = 0: y from the first equation, substituted into the second.
std::string YFromFirstText(const Coefficients& s) {
  const double y = Quotient(s.c1, s.b1);
  // Uses the unrounded y, so the printed product may differ from the printed factors. With 3y = 1
  // and x + 3y = 2, y prints as 0.3 but p is 1 and x is 1; from 0.3 it would be 1.1.
  const double p = s.b2 * y;
  const double x = Quotient(s.c2 - p, s.a2);
  const std::string a2 = Written(s.a2), c2 = Written(s.c2);
  return output::JoinLines(
      {std::string(kHeading), Line({"  ", Written(s.b1), "ص=", Written(s.c1), "-------(1)"}),
       SecondEquation(s), std::string(kInFirst),
       Line({kDividingBy, Written(s.b1), "      اذاص=", Rounded(y)}),
       "بالتعويض فى المعادلة الثانية ينتج أن",
       Line({a2, "س+(", Written(s.b2), ")×(", Rounded(y), ")=", c2}),
       Line({a2, "س+(", Rounded(p), ")=", c2}), Line({a2, "س=", c2, "+(", Rounded(-p), ")"}),
       Line({a2, "س=", Rounded(s.c2 - p)}), Line({"س=", Rounded(x)}),
       SolutionSet(Rounded(x), Rounded(y))});
}

// a2 = 0: y from the second equation, substituted into the first; p, c1 − p and x are held
// in single precision.
std::string YFromSecondText(const Coefficients& s) {
  const double y = Quotient(s.c2, s.b2);
  const double product = s.b1 * y;
  const float p = entry::StoreSingle(product);
  // Below single precision's normal range p would lose the digits x is found from (written at
  // one decimal it is 0 all the same): there c1 − p and x take its double value.
  const double held = std::abs(product) < std::numeric_limits<float>::min() ? product : p;
  // Only for display: x below starts again from c1 − held, so the rounding of q to single
  // precision doesn't reach it.
  const float q = entry::StoreSingle(s.c1 - held);
  const float x = entry::StoreSingle(Quotient(s.c1 - held, s.a1));
  const std::string a1 = Written(s.a1), c1 = Written(s.c1);
  return output::JoinLines({std::string(kHeading), FirstEquation(s),
                            Line({"  ", Written(s.b2), "ص=", Written(s.c2), "-------(2)"}),
                            std::string(kInSecond),
                            Line({kDividingBy, Written(s.b2), "      اذاص=", Rounded(y)}),
                            "بالتعويض فى المعادلة الاولى ينتج أن",
                            Line({" ", a1, "س+(", Written(s.b1), ")×(", Rounded(y), ")=", c1}),
                            Line({" اذا ", a1, "س+(", Rounded(p), ")=", c1}),
                            Line({"  اذا ", a1, "س=", c1, "+(", Rounded(-p), ")"}),
                            Line({" اذا ", a1, "س=", Rounded(q)}), Line({" اذا س=", Rounded(x)}),
                            SolutionSet(Rounded(x), Rounded(y))});
}

}  // namespace

// The order of the tests matters, as conditions overlap: a1 = 0 with b2 = 0 would also pass the
// test for substituting y from the first equation, so the simpler case comes first. The
// substitutions need exactly one zero among a1 and a2; when both are zero they are passed over.
Method ChooseMethod(const Coefficients& s) {
  if (s.a1 == 0 && s.b2 == 0) return Method::EachAloneFirstGivesY;
  if (s.b1 == 0 && s.a2 == 0) return Method::EachAloneFirstGivesX;
  // Opposite x coefficients cancel in the sum: x + 2y = 5 and −x + 3y = 5 give 5y = 10. If b1 =
  // −b2 as well, y would cancel too and nothing would be left to solve.
  if (s.a1 == -s.a2 && s.b1 != -s.b2 && Crossing(s)) return Method::Adding;
  if (s.a1 == 0 && s.a2 != 0) return Method::YFromFirstIntoSecond;
  if (s.a1 != 0 && s.a2 == 0) return Method::YFromSecondIntoFirst;
  // Multiplying the first equation by −a2 makes its x coefficient the opposite of the second's:
  // for a2 = −2 it becomes 2x against −2x.
  if (s.a1 == 1 && s.a2 < 0 && s.b1 != -s.b2 && Crossing(s)) return Method::FirstTimesMinusA2;
  // Crossing lines that fit no shortcut leave the switch and get the general method.
  switch (HowLinesMeet(s)) {
    case Meeting::Coincident:
      return Method::CoincidentVerdict;
    case Meeting::Parallel:
      return Method::ParallelVerdict;
    case Meeting::Crossing:
      break;
  }
  return Method::BothMultiplied;
}

std::string SolutionText(const Coefficients& s) {
  switch (ChooseMethod(s)) {
    case Method::EachAloneFirstGivesY:
      return FirstGivesYText(s);
    case Method::EachAloneFirstGivesX:
      return FirstGivesXText(s);
    case Method::Adding:
      return AddingText(s);
    case Method::YFromFirstIntoSecond:
      return YFromFirstText(s);
    case Method::YFromSecondIntoFirst:
      return YFromSecondText(s);
    case Method::FirstTimesMinusA2:
      return FirstTimesMinusA2Text(s);
    case Method::CoincidentVerdict:
      return std::string(kCoincidentText);
    case Method::ParallelVerdict:
      return std::string(kParallelText);
    case Method::BothMultiplied:
      break;
  }
  return BothMultipliedText(s);
}

// Returns true only when a solution text was written; the verdicts for parallel and coincident
// lines count as such.
bool Command2_Click(entry::FormPort& form, SectionState& state, Ports& ports) {
  try {
    // Compared as numbers, so any spelling of zero is caught in the first equation. An unreadable
    // a1 or b1 throws before the other boxes are looked at.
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
    // Shown before the text is built, so a division that fails in SolutionText leaves the window
    // open with the text it had, SetText not having been reached.
    ports.solution.Show();
    ports.solution.SetText(SolutionText(state.System()));
    return true;
  } catch (const entry::NumberError&) {
    ports.messages.ShowMessage(entry::kCheckTheData);
    return false;
  }
}

}  // namespace zanbar::sections::system
