// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_elimination_texts.h"

#include <cmath>
#include <vector>

#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/system/core/system_text_parts.h"

namespace zanbar::sections::system {
namespace {

// What adding the equations leaves once x is gone: yCoefficient·y = rightSide, and y itself,
// to be put back into the first equation.
struct Eliminated {
  double yCoefficient, rightSide, y;
};

// The line of low lines, the sum with x gone, and y found by dividing by its coefficient.
void AppendAdding(std::vector<std::string>& lines, const Eliminated& eliminated) {
  lines.push_back(std::string(kAdding));
  lines.push_back(
      Line({"  0    +(", Written(eliminated.yCoefficient), ")ص=", Written(eliminated.rightSide)}));
  lines.push_back(Line({"بالقسمة على", Written(eliminated.yCoefficient),
                        "         اذا  ص=", Rounded(eliminated.y)}));
  lines.push_back(std::string(kSubstituteY));
}

// a1·x + b1·y = c1 with y known, down to a1·x = c1 − b1·y; a1 = 1 is not written.
void AppendBackSubstitution(std::vector<std::string>& lines, const Coefficients& equations,
                            double y, bool writeA1) {
  const double yTerm = equations.b1 * y;
  const std::string a1 = writeA1 ? Written(equations.a1) : std::string();
  lines.push_back(
      Line({" ", a1, "س+(", Written(equations.b1), ")×", Rounded(y), "=", Written(equations.c1)}));
  lines.push_back(Line({" اذا  ", a1, "س+(", Rounded(yTerm), ")=", Written(equations.c1)}));
  lines.push_back(Line({" اذا  ", a1, "س=", Written(equations.c1), "+(", Rounded(-yTerm), ")"}));
  lines.push_back(Line({" اذا  ", a1, "س=", Rounded(equations.c1 - yTerm)}));
}

// x from the rounded c1 − b1·y that the line before shows, so the pupil can check the division.
// Divided by a small a1, that rounding can move x by more than a step of its own last decimal
// (with 1e-22 for a1, c1 − b1·y = 2e-22 is shown as 0 and gave x = 0 for 2): there x comes
// from the unrounded value.
double XFromShownValue(const Coefficients& equations, double y) {
  const double value = entry::CheckedDouble(equations.c1 - equations.b1 * y);
  const double shown = entry::RoundTo(value, 1);
  if (std::abs(shown - value) <= 0.1 * std::abs(equations.a1)) return Quotient(shown, equations.a1);
  return Quotient(value, equations.a1);
}

void AppendDivisionByA1(std::vector<std::string>& lines, const Coefficients& equations, double x) {
  lines.push_back(Line({"  بالقسمة على", Written(equations.a1), "       اذا  س=", Rounded(x)}));
}

}  // namespace

std::string AddingText(const Coefficients& equations) {
  const double yCoefficient = equations.b1 + equations.b2;
  const double rightSide = equations.c1 + equations.c2;
  const Eliminated eliminated{yCoefficient, rightSide, Quotient(rightSide, yCoefficient)};
  std::vector<std::string> lines = {std::string(kHeading), FirstEquation(equations),
                                    SecondEquation(equations)};
  AppendAdding(lines, eliminated);
  AppendBackSubstitution(lines, equations, eliminated.y, true);
  const double x = XFromShownValue(equations, eliminated.y);
  AppendDivisionByA1(lines, equations, x);
  lines.push_back(SolutionSet(Rounded(x), Rounded(eliminated.y)));
  return output::JoinLines(lines);
}

std::string FirstTimesMinusA2Text(const Coefficients& equations) {
  const double multiplier = -equations.a2;
  const Eliminated eliminated{multiplier * equations.b1 + equations.b2,
                              multiplier * equations.c1 + equations.c2,
                              Quotient(equations.a2 * equations.c1 - equations.c2,
                                       equations.a2 * equations.b1 - equations.b2)};
  std::vector<std::string> lines = {
      std::string(kHeading),
      FirstEquation(equations),
      SecondEquation(equations),
      Line({"بضرب المعادلة الاولى فى", Written(multiplier), "و ضرب المعادلة الثانية فى 1 ينتج أن"}),
      Line({Written(equations.a1 * multiplier), "س+(", Written(multiplier * equations.b1),
            ")ص=", Written(multiplier * equations.c1), "-------(1)"}),
      Line({Written(equations.a2), "س+(", Written(equations.b2), ")ص=", Written(equations.c2),
            "-------(2)"})};
  AppendAdding(lines, eliminated);
  AppendBackSubstitution(lines, equations, eliminated.y, false);
  lines.push_back(
      SolutionSet(Rounded(XFromShownValue(equations, eliminated.y)), Rounded(eliminated.y)));
  return output::JoinLines(lines);
}

std::string BothMultipliedText(const Coefficients& equations) {
  const double minusA1 = -equations.a1;
  const double yCoefficient = equations.a2 * equations.b1 + minusA1 * equations.b2;
  const double rightSide = equations.a2 * equations.c1 + minusA1 * equations.c2;
  const Eliminated eliminated{yCoefficient, rightSide, Quotient(rightSide, yCoefficient)};
  std::vector<std::string> lines = {
      std::string(kHeading),
      FirstEquation(equations),
      SecondEquation(equations),
      Line({"بضرب المعادلة الاولى فى", Written(equations.a2), "و ضرب المعادلة الثانية فى ",
            Written(minusA1), "ينتج أن"}),
      Line({Written(equations.a2 * equations.a1), "س+(", Written(equations.a2 * equations.b1),
            ")ص=", Written(equations.a2 * equations.c1)}),
      Line({Written(minusA1 * equations.a2), "س+(", Written(minusA1 * equations.b2),
            ")ص=", Written(minusA1 * equations.c2)})};
  AppendAdding(lines, eliminated);
  AppendBackSubstitution(lines, equations, eliminated.y, true);
  const double x = XFromShownValue(equations, eliminated.y);
  AppendDivisionByA1(lines, equations, x);
  lines.push_back(SolutionSet(Rounded(x), Rounded(eliminated.y)));
  return output::JoinLines(lines);
}

}  // namespace zanbar::sections::system
