// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_solution.h"

#include <cmath>
#include <initializer_list>

#include "entry/core/messages.h"
#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/common/core/exact_decimal.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_roots.h"

namespace zanbar::sections::quadratic {
namespace {

using entry::CheckedDouble;
using entry::NumberText;
using entry::RoundTo;

// Writes the worked solution of a quadratic equation as lines of Arabic text. Command2_Click
// leads: it checks for blank boxes, reads the coefficients, deals with a negative discriminant and
// with a = 0 before it asks for roots, then lets the text builders overwrite one another until the
// last matching case stands. The builders keep no state; they fit these shared phrases around the
// coefficients and the roots, which are rounded to one decimal. A NumberError thrown inside the
// try ends in one message and a false return.
const std::string kHeading = "  حل المعادلة";  // "solving the equation"
const std::string kStars = "     ********************";
const std::string kSolutionMark = "     ---الحل---  ";       // "the solution"
const std::string kSince = " بما أن   ";                     // "since", most texts' spacing
const std::string kSquareRoot = "   بايجاد الجذر التربيعى";  // "taking the square root"
const std::string kSetOpen = "   اذامجموعة الحل={";          // "so the solution set is {"

// a·x² + b·x + c with the coefficients written out; a = 1 drops its number.
std::string Equation(const Coefficients& coefficients) {
  // The brackets let a negative value keep its own sign: b = −5 and c = 6 give س2+(-5)س+(6)=0.
  return "س2+(" + NumberText(coefficients.b) + ")س+(" + NumberText(coefficients.c) + ")=0";
}
std::string EquationWithA(const Coefficients& coefficients) {
  return NumberText(coefficients.a) + Equation(coefficients);
}

std::string Factors(double root1, double root2) {
  // A root r belongs to the factor x − r, written as a sum with the sign turned: 3 and 2 give
  // (س+(-3))(س+(-2))=0.
  return "(س+(" + NumberText(-root1) + "))(س+(" + NumberText(-root2) + "))=0";
}
std::string Roots(double root1, double root2) {
  return "اذا  س=" + NumberText(root1) + "       أو        س=" + NumberText(root2);
}
std::string SetOfTwo(const std::string& first, const std::string& second) {
  return kSetOpen + first + "،" + second + "}";
}

// The check comes before the rounding, so a quotient that overflowed ends as a NumberError and not
// as printed text.
double Rounded(double value) { return RoundTo(CheckedDouble(value), 1); }

// Whether the square root of a written square lies within the rounding of the written root,
// which is not negative; the square is known to its last digit only.
bool RootLeads(const std::string& square, const std::string& root) {
  const Rational k = WrittenValue(square), s = WrittenValue(root);
  const Rational digit = LastDigitUnit(square), rounding = RoundingOf(root, 1);
  const Rational low = s - rounding, high = s + rounding;
  return k - digit <= high * high && (low <= 0 || k + digit >= low * low);
}

// −c/a as the line before the square root writes it: one decimal where its root rounds to the
// roots written after it, and otherwise as few more decimals as do (594·x² − 3.51 = 0 writes
// x² = 0.01, not 0, before x = 0.1).
std::string QuotientLeadingTo(const Coefficients& coefficients, double quotient,
                              const std::string& root) {
  std::string written = NumberText(RoundTo(quotient, 1));
  if (RootLeads(written, root)) return written;
  const Rational exact = -WrittenValue(coefficients.c) / WrittenValue(coefficients.a);
  // Past a double's smallest decimals more of them change nothing that can be written.
  constexpr int kMostDecimals = 330;
  for (int decimals = 2; decimals <= kMostDecimals; ++decimals) {
    std::string candidate = WrittenRounded(exact, decimals);
    if (RootLeads(candidate, root)) return candidate;
  }
  return NumberText(NearestDouble(exact));
}

// −c/a and its two square roots, for a·x² + c = 0 with c < 0 (so a > 0), the roots from the
// unrounded quotient.
struct SquareRoots {
  std::string quotient, positive, negative;
};
SquareRoots RootsOfConstant(const Coefficients& coefficients) {
  const double quotient = CheckedDouble(-coefficients.c / coefficients.a);
  const std::string positive = NumberText(RoundTo(std::sqrt(quotient), 1));
  return {QuotientLeadingTo(coefficients, quotient, positive), positive,
          NumberText(RoundTo(-std::sqrt(quotient), 1))};
}

}  // namespace

// The equation shows b and c as entered while the factors show rounded roots, so multiplied out
// they match the equation only to that precision.
std::string TwoRootsOfMonic(const Coefficients& coefficients, double root1, double root2) {
  return output::JoinLines(
      {kHeading, "   " + Equation(coefficients), kStars, kSolutionMark,
       "    بما أن  " + Equation(coefficients), "اذا  " + Factors(root1, root2),
       "اذا  س+(" + NumberText(-root1) + ")=0       أو   س+(" + NumberText(-root2) + ")=0",
       Roots(root1, root2), SetOfTwo(NumberText(root1), NumberText(root2))});
}

// Writes both factors but puts root1 alone into the set. The caller compares rounded roots, so x²
// − 2.04x + 1.04 = 0, with the roots 1.04 and 1, counts as equal and shows {1}.
std::string EqualRoots(const Coefficients& coefficients, double root1, double root2) {
  return output::JoinLines(
      {kHeading, "   " + Equation(coefficients), kStars, kSolutionMark,
       kSince + Equation(coefficients), "اذا" + Factors(root1, root2),
       "اذا  س+(" + NumberText(-root1) + ")=0       أو   س+(" + NumberText(-root2) + ")=0",
       Roots(root1, root2), kSetOpen + NumberText(root1) + "}"});
}

std::string DividedByA(const Coefficients& coefficients, double root1, double root2) {
  // These rounded quotients serve only the printed line: a = 3 and b = 1 show 0.3. The roots
  // passed in were found from the unrounded coefficients.
  const double bOverA = Rounded(coefficients.b / coefficients.a);
  const double cOverA = Rounded(coefficients.c / coefficients.a);
  return output::JoinLines(
      {kHeading, "   " + EquationWithA(coefficients), kStars, kSince + EquationWithA(coefficients),
       "اذا   بالقسمة على" + NumberText(coefficients.a),
       "  اذا  س2+(" + NumberText(bOverA) + ")س+(" + NumberText(cOverA) + ")=0",
       Factors(root1, root2), Roots(root1, root2), SetOfTwo(NumberText(root1), NumberText(root2))});
}

std::string SquareEqualsConstant(const Coefficients& coefficients) {
  const auto [quotient, positiveRoot, negativeRoot] = RootsOfConstant(coefficients);
  const std::string equation =
      NumberText(coefficients.a) + "س2" + NumberText(coefficients.c) + "=0";
  return output::JoinLines(
      {kHeading, "   " + equation, kStars, kSince + equation,
       "   اذا" + NumberText(coefficients.a) + "س2=" + NumberText(-coefficients.c),
       "   بالقسمة على " + NumberText(coefficients.a), "   اذا  س2=" + quotient, kSquareRoot,
       "   اذا  س=" + positiveRoot + "    أوس=" + negativeRoot,
       SetOfTwo(positiveRoot, negativeRoot)});
}

// The roots come from the unrounded quotient, as for a ≠ 1: the root of the rounded one
// shown on the line before can be far off (x² − 0.14 = 0 has the roots ±0.4, not ±0.3).
std::string MonicSquareEqualsConstant(const Coefficients& coefficients) {
  const auto [quotient, positiveRoot, negativeRoot] = RootsOfConstant(coefficients);
  const std::string equation = "س2" + NumberText(coefficients.c) + "=0";
  return output::JoinLines({kHeading, "   " + equation, kStars, kSince + equation,
                            "   اذا  س2=" + quotient, kSquareRoot,
                            "   اذا  س=" + positiveRoot + "    أو  س=" + negativeRoot,
                            SetOfTwo(positiveRoot, negativeRoot)});
}

std::string CommonFactorX(const Coefficients& coefficients) {
  const double bOverA = Rounded(coefficients.b / coefficients.a);
  // This root comes from −b/a and not from the quadratic formula, whose order depends on the
  // signs; here 0 stands first in every case. For 2x² − 6x = 0 the text passes through x(x + (−3))
  // = 0 to {0،3}.
  const double otherRoot = Rounded(-coefficients.b / coefficients.a);
  const std::string equation =
      NumberText(coefficients.a) + "س2+(" + NumberText(coefficients.b) + ")س=0";
  return output::JoinLines({kHeading, "   " + equation, kStars, kSince + equation,
                            "اذا     بالقسمة على " + NumberText(coefficients.a),
                            "   اذا   س2+(" + NumberText(bOverA) + ")س=0",
                            "   اذا   س(س+(" + NumberText(bOverA) + "))=0",
                            "   اذا   س=0     أو  س=" + NumberText(otherRoot),
                            SetOfTwo("0", NumberText(otherRoot))});
}

// The factor keeps b as entered and only the root is rounded: b = 0.25 gives س+(0.25) but the root
// −0.2, as the half goes to the even digit.
std::string MonicCommonFactorX(const Coefficients& coefficients) {
  const double otherRoot = Rounded(-coefficients.b / coefficients.a);
  const std::string equation = "س2+(" + NumberText(coefficients.b) + ")س=0";
  return output::JoinLines({kHeading, "   " + equation, kStars, kSince + equation,
                            "   اذا   س(س+(" + NumberText(coefficients.b) + "))=0",
                            "   اذا   س=0     أو  س=" + NumberText(otherRoot),
                            SetOfTwo("0", NumberText(otherRoot))});
}

// Serves a = 1 as well, and then prints the 1: 1س2=0. Both roots are 0, so the set has a single
// member.
std::string SquareIsZero(const Coefficients& coefficients) {
  const std::string equation = NumberText(coefficients.a) + "س2=0";
  return output::JoinLines({kHeading, "   " + equation, kStars, kSolutionMark, kSince + equation,
                            "اذا     بالقسمة على " + NumberText(coefficients.a), "اذا  س=0",
                            kSetOpen + "0}"});
}

bool Solve(entry::FormPort& form, Ports& ports) {
  if (ReportBlankCoefficient(form, ports.messages)) return false;
  ports.solution.Show();
  try {
    const Coefficients coefficients = ReadCoefficients(form);
    const auto [a, b, c] = coefficients;
    const double discriminant = Discriminant(coefficients);
    if (discriminant < 0) {
      form.SetText(kResultBox, kEmptySet);
      ports.solution.SetText(kNoRealRoot);
      return true;
    }
    // With a = 0 there is nothing to divide by: the error branch.
    if (a == 0) throw entry::NumberError();
    const auto [plus, minus] = RootsOf(coefficients);
    const double root1 = Rounded(plus);
    const double root2 = Rounded(minus);
    // Every case that holds writes its text in turn; the most particular one comes last and
    // stays.
    auto& solution = ports.solution;
    if (a == 1) solution.SetText(TwoRootsOfMonic(coefficients, root1, root2));
    if (root1 == root2) solution.SetText(EqualRoots(coefficients, root1, root2));
    if (a != 1) solution.SetText(DividedByA(coefficients, root1, root2));
    if (a != 1 && b == 0 && c < 0) solution.SetText(SquareEqualsConstant(coefficients));
    if (a == 1 && b == 0 && c < 0) solution.SetText(MonicSquareEqualsConstant(coefficients));
    if (a != 1 && c == 0) solution.SetText(CommonFactorX(coefficients));
    if (a == 1 && c == 0) solution.SetText(MonicCommonFactorX(coefficients));
    if (b == 0 && c == 0) solution.SetText(SquareIsZero(coefficients));
    return true;
  } catch (const entry::NumberError&) {
    ports.messages.ShowMessage(entry::kCheckTheData);
    return false;
  }
}

}  // namespace zanbar::sections::quadratic
