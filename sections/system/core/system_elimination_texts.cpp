// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_elimination_texts.h"

#include <vector>

#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/common/core/exact_decimal.h"
#include "sections/system/core/system_text_parts.h"

namespace zanbar::sections::system {
namespace {

// What adding the equations leaves once x is gone: yCoefficient·y = rightSide, and y, computed
// in double precision from the multiplied equations.
struct Eliminated {
  double yCoefficient, rightSide, y;
};

// The same sum from the coefficients as the text writes them, exactly, and what follows from
// it: y, the y term b1·y of the first equation, and c1 − b1·y = a1·x.
struct ExactElimination {
  Rational yCoefficient, rightSide, y, yTerm, xTerm, x;
};

ExactElimination Exactly(const Coefficients& equations, const Rational& firstMultiplier,
                         const Rational& secondMultiplier) {
  const Rational a1 = WrittenValue(equations.a1), b1 = WrittenValue(equations.b1),
                 c1 = WrittenValue(equations.c1), b2 = WrittenValue(equations.b2),
                 c2 = WrittenValue(equations.c2);
  const Rational yCoefficient = firstMultiplier * b1 + secondMultiplier * b2;
  const Rational rightSide = firstMultiplier * c1 + secondMultiplier * c2;
  // Crossing lines, as the method was chosen for, cannot leave 0 here.
  if (yCoefficient == 0) throw entry::NumberError();
  const Rational y = rightSide / yCoefficient, yTerm = b1 * y, xTerm = c1 - yTerm;
  return {yCoefficient, rightSide, y, yTerm, xTerm, xTerm / a1};
}

// The numbers of the adding block and the substitution, as written. Each comes from the
// double-precision steps where those hold it within its rounding, so most texts keep the
// numbers they always had; where the doubles cancelled (1e-17·x + y = 1 took c1 − b1·y as 0
// for 2e-17, and x as 0 for 2) the exact value is written instead. The answers are always the
// roundings of the exact x and y.
struct WrittenTail {
  std::string yCoefficient, rightSide, y, yTerm, minusYTerm, xTerm, x;
};

// The double-precision text where it is within its rounding of the exact value; else that value.
std::string Mended(const std::string& written, const Rational& exact, int decimals) {
  return WithinRounding(written, exact, decimals) ? written : WrittenRounded(exact, decimals);
}

// Whether the quotient of two written numbers, rounded as the answer is, gives the answer.
bool Leads(const std::string& dividend, const Rational& divisor, const std::string& answer) {
  return divisor != 0 && WrittenRounded(WrittenValue(dividend) / divisor, 1) == answer;
}

// The line the answer is divided from: c1 − b1·y with one decimal where that leads to x, and
// otherwise with as few more as do (1e-17·x = 2e-17, not 0, gives x = 2).
std::string XTermLeadingTo(const std::string& written, const ExactElimination& exact,
                           const Rational& a1, const std::string& x) {
  if (Leads(written, a1, x)) return written;
  // Past a double's smallest decimals more of them change nothing that can be written.
  constexpr int kMostDecimals = 330;
  for (int decimals = 1; decimals <= kMostDecimals; ++decimals) {
    const std::string candidate = WrittenRounded(exact.xTerm, decimals);
    if (Leads(candidate, a1, x)) return candidate;
  }
  return entry::NumberText(NearestDouble(exact.xTerm));
}

WrittenTail Tail(const Coefficients& equations, const Eliminated& eliminated,
                 const ExactElimination& exact, bool dividesByA1) {
  WrittenTail tail;
  tail.y = WrittenRounded(exact.y, 1);
  tail.yCoefficient = Written(eliminated.yCoefficient);
  tail.rightSide = Written(eliminated.rightSide);
  if (!Leads(tail.rightSide, WrittenValue(tail.yCoefficient), tail.y)) {
    tail.yCoefficient = entry::NumberText(NearestDouble(exact.yCoefficient));
    tail.rightSide = entry::NumberText(NearestDouble(exact.rightSide));
  }
  const double yTerm = equations.b1 * eliminated.y;
  tail.yTerm = Mended(Rounded(yTerm), exact.yTerm, 1);
  tail.minusYTerm = Mended(Rounded(-yTerm), -exact.yTerm, 1);
  tail.x = WrittenRounded(exact.x, 1);
  if (dividesByA1) {
    const std::string xTerm = Mended(Rounded(equations.c1 - yTerm), exact.xTerm, 1);
    tail.xTerm = XTermLeadingTo(xTerm, exact, WrittenValue(equations.a1), tail.x);
  } else {
    tail.xTerm = tail.x;  // a1 = 1: c1 − b1·y is x itself
  }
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
  lines.push_back(Line({" اذا  ", a1, "س+(", tail.yTerm, ")=", c1}));
  lines.push_back(Line({" اذا  ", a1, "س=", c1, "+(", tail.minusYTerm, ")"}));
  lines.push_back(Line({" اذا  ", a1, "س=", tail.xTerm}));
}

void AppendDivisionByA1(std::vector<std::string>& lines, const Coefficients& equations,
                        const WrittenTail& tail) {
  lines.push_back(Line({"  بالقسمة على", Written(equations.a1), "       اذا  س=", tail.x}));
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
  lines.push_back(SolutionSet(tail.x, tail.y));
  return output::JoinLines(lines);
}

std::string FirstTimesMinusA2Text(const Coefficients& equations) {
  const double multiplier = -equations.a2;
  const Eliminated eliminated{multiplier * equations.b1 + equations.b2,
                              multiplier * equations.c1 + equations.c2,
                              Quotient(equations.a2 * equations.c1 - equations.c2,
                                       equations.a2 * equations.b1 - equations.b2)};
  const WrittenTail tail =
      Tail(equations, eliminated, Exactly(equations, -WrittenValue(equations.a2), Rational(1)),
           false);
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
  lines.push_back(SolutionSet(tail.x, tail.y));
  return output::JoinLines(lines);
}

std::string BothMultipliedText(const Coefficients& equations) {
  const double minusA1 = -equations.a1;
  const double yCoefficient = equations.a2 * equations.b1 + minusA1 * equations.b2;
  const double rightSide = equations.a2 * equations.c1 + minusA1 * equations.c2;
  const Eliminated eliminated{yCoefficient, rightSide, Quotient(rightSide, yCoefficient)};
  const WrittenTail tail = Tail(
      equations, eliminated,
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
  lines.push_back(SolutionSet(tail.x, tail.y));
  return output::JoinLines(lines);
}

}  // namespace zanbar::sections::system
