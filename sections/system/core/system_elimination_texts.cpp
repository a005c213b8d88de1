// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_elimination_texts.h"

#include <vector>

#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/common/core/exact_decimal.h"
#include "sections/system/core/system_substitution.h"
#include "sections/system/core/system_text_parts.h"

namespace zanbar::sections::system {
namespace {

// What adding the equations leaves once x is gone: yCoefficient·y = rightSide, and y, computed
// in double precision from the multiplied equations.
struct Eliminated {
  double yCoefficient, rightSide, y;
};

// The same sum exactly, from the coefficients as the text writes them, and y from it.
struct ExactElimination {
  Rational yCoefficient, rightSide, y;
};

ExactElimination Exactly(const Coefficients& equations, const Rational& firstMultiplier,
                         const Rational& secondMultiplier) {
  const Rational yCoefficient =
      firstMultiplier * WrittenValue(equations.b1) + secondMultiplier * WrittenValue(equations.b2);
  const Rational rightSide =
      firstMultiplier * WrittenValue(equations.c1) + secondMultiplier * WrittenValue(equations.c2);
  // Crossing lines, as the method was chosen for, cannot leave 0 here.
  if (yCoefficient == 0) throw entry::NumberError();
  return {yCoefficient, rightSide, rightSide / yCoefficient};
}

// The numbers of the adding block and of the substitution into the first equation, as written.
struct WrittenTail {
  std::string yCoefficient, rightSide, y;
  SubstitutionNumbers substituted;
};

// Each number as the double-precision steps give it where that is within its rounding, and
// exactly where they cancelled (1e-17·x + y = 1 took c1 − b1·y as 0 for 2e-17, and x as 0
// for 2); the answers are the roundings of the true x and y.
WrittenTail Tail(const Coefficients& equations, const Eliminated& eliminated,
                 const ExactElimination& exact, bool dividesByA1) {
  WrittenTail tail;
  tail.y = Answer(Rounded(eliminated.y), exact.y);
  tail.yCoefficient = Written(eliminated.yCoefficient);
  tail.rightSide = Written(eliminated.rightSide);
  if (!Leads(tail.rightSide, WrittenValue(tail.yCoefficient), tail.y)) {
    tail.yCoefficient = entry::NumberText(NearestDouble(exact.yCoefficient));
    tail.rightSide = entry::NumberText(NearestDouble(exact.rightSide));
  }
  const double yTerm = equations.b1 * eliminated.y;
  const double xTerm = entry::CheckedDouble(equations.c1 - yTerm);
  tail.substituted = MendedSubstitution(
      {Rounded(yTerm), Rounded(-yTerm), Rounded(xTerm), Rounded(Quotient(xTerm, equations.a1))},
      kDoubleDigits,
      {WrittenValue(equations.a1), WrittenValue(equations.b1), WrittenValue(equations.c1)}, exact.y,
      tail.y, dividesByA1);
  return tail;
}

// The line of low lines, the sum with x gone, and y found by dividing by its coefficient.
void AppendAdding(std::vector<std::string>& lines, const WrittenTail& tail) {
  lines.push_back(std::string(kAdding));
  lines.push_back(Line({"  0    +(", tail.yCoefficient, ")ص=", tail.rightSide}));
  lines.push_back(Line({"بالقسمة على", tail.yCoefficient, "         اذا  ص=", tail.y}));
  lines.push_back(std::string(kSubstituteY));
}

// a1·x + b1·y = c1 with y known, down to a1·x = c1 − b1·y; a1 = 1 is not written.
void AppendBackSubstitution(std::vector<std::string>& lines, const Coefficients& equations,
                            const WrittenTail& tail, bool writeA1) {
  const std::string a1 = writeA1 ? Written(equations.a1) : std::string();
  const std::string c1 = Written(equations.c1);
  lines.push_back(Line({" ", a1, "س+(", Written(equations.b1), ")×", tail.y, "=", c1}));
  lines.push_back(Line({" اذا  ", a1, "س+(", tail.substituted.yTerm, ")=", c1}));
  lines.push_back(Line({" اذا  ", a1, "س=", c1, "+(", tail.substituted.minusYTerm, ")"}));
  lines.push_back(Line({" اذا  ", a1, "س=", tail.substituted.xTerm}));
}

void AppendDivisionByA1(std::vector<std::string>& lines, const Coefficients& equations,
                        const WrittenTail& tail) {
  lines.push_back(
      Line({"  بالقسمة على", Written(equations.a1), "       اذا  س=", tail.substituted.x}));
}

}  // namespace

std::string AddingText(const Coefficients& equations) {
  const double yCoefficient = equations.b1 + equations.b2;
  const double rightSide = equations.c1 + equations.c2;
  const Eliminated eliminated{yCoefficient, rightSide, Quotient(rightSide, yCoefficient)};
  const WrittenTail tail =
      Tail(equations, eliminated, Exactly(equations, Rational(1), Rational(1)), true);
  std::vector<std::string> lines = {std::string(kHeading), FirstEquation(equations),
                                    SecondEquation(equations)};
  AppendAdding(lines, tail);
  AppendBackSubstitution(lines, equations, tail, true);
  AppendDivisionByA1(lines, equations, tail);
  lines.push_back(SolutionSet(tail.substituted.x, tail.y));
  return output::JoinLines(lines);
}

std::string FirstTimesMinusA2Text(const Coefficients& equations) {
  const double multiplier = -equations.a2;
  const Eliminated eliminated{multiplier * equations.b1 + equations.b2,
                              multiplier * equations.c1 + equations.c2,
                              Quotient(equations.a2 * equations.c1 - equations.c2,
                                       equations.a2 * equations.b1 - equations.b2)};
  const WrittenTail tail = Tail(
      equations, eliminated, Exactly(equations, -WrittenValue(equations.a2), Rational(1)), false);
  std::vector<std::string> lines = {
      std::string(kHeading),
      FirstEquation(equations),
      SecondEquation(equations),
      Line({"بضرب المعادلة الاولى فى", Written(multiplier), "و ضرب المعادلة الثانية فى 1 ينتج أن"}),
      Line({Written(equations.a1 * multiplier), "س+(", Written(multiplier * equations.b1),
            ")ص=", Written(multiplier * equations.c1), "-------(1)"}),
      Line({Written(equations.a2), "س+(", Written(equations.b2), ")ص=", Written(equations.c2),
            "-------(2)"})};
  AppendAdding(lines, tail);
  AppendBackSubstitution(lines, equations, tail, false);
  lines.push_back(SolutionSet(tail.substituted.x, tail.y));
  return output::JoinLines(lines);
}

std::string BothMultipliedText(const Coefficients& equations) {
  const double minusA1 = -equations.a1;
  const double yCoefficient = equations.a2 * equations.b1 + minusA1 * equations.b2;
  const double rightSide = equations.a2 * equations.c1 + minusA1 * equations.c2;
  const Eliminated eliminated{yCoefficient, rightSide, Quotient(rightSide, yCoefficient)};
  const WrittenTail tail =
      Tail(equations, eliminated,
           Exactly(equations, WrittenValue(equations.a2), -WrittenValue(equations.a1)), true);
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
  AppendAdding(lines, tail);
  AppendBackSubstitution(lines, equations, tail, true);
  AppendDivisionByA1(lines, equations, tail);
  lines.push_back(SolutionSet(tail.substituted.x, tail.y));
  return output::JoinLines(lines);
}

}  // namespace zanbar::sections::system
