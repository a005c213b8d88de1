#include "sections/quadratic/core/quadratic_solution.h"

#include <cmath>
#include <initializer_list>

#include "entry/core/messages.h"
#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_roots.h"

namespace zanbar::sections::quadratic {
namespace {

using entry::CheckedDouble;
using entry::NumberText;
using entry::RoundTo;

const std::string kHeading = "  حل المعادلة";  // "solving the equation"
const std::string kStars = "     ********************";
const std::string kSolutionMark = "     ---الحل---  ";       // "the solution"
const std::string kSince = " بما أن   ";                     // "since", most texts' spacing
const std::string kSquareRoot = "   بايجاد الجذر التربيعى";  // "taking the square root"
const std::string kSetOpen = "   اذامجموعة الحل={";          // "so the solution set is {"

// a·x² + b·x + c with the coefficients written out; a = 1 drops its number.
std::string Equation(const Coefficients& k) {
  return "س2+(" + NumberText(k.b) + ")س+(" + NumberText(k.c) + ")=0";
}
std::string EquationWithA(const Coefficients& k) { return NumberText(k.a) + Equation(k); }

std::string Factors(double r1, double r2) {
  return "(س+(" + NumberText(-r1) + "))(س+(" + NumberText(-r2) + "))=0";
}
std::string Roots(double r1, double r2) {
  return "اذا  س=" + NumberText(r1) + "       أو        س=" + NumberText(r2);
}
std::string SetOfTwo(const std::string& first, const std::string& second) {
  return kSetOpen + first + "،" + second + "}";
}

double Rounded(double value) { return RoundTo(CheckedDouble(value), 1); }

// −c/a and its two square roots, for a·x² + c = 0 with c < 0 (so a > 0).
struct SquareRoots {
  double k, s1, s2;
};
SquareRoots RootsOfConstant(const Coefficients& k) {
  const double quotient = CheckedDouble(-k.c / k.a);
  return {RoundTo(quotient, 1), RoundTo(std::sqrt(quotient), 1), RoundTo(-std::sqrt(quotient), 1)};
}

}  // namespace

std::string TwoRootsOfMonic(const Coefficients& k, double r1, double r2) {
  return output::JoinLines(
      {kHeading, "   " + Equation(k), kStars, kSolutionMark, "    بما أن  " + Equation(k),
       "اذا  " + Factors(r1, r2),
       "اذا  س+(" + NumberText(-r1) + ")=0       أو   س+(" + NumberText(-r2) + ")=0", Roots(r1, r2),
       SetOfTwo(NumberText(r1), NumberText(r2))});
}

std::string EqualRoots(const Coefficients& k, double r1, double r2) {
  return output::JoinLines(
      {kHeading, "   " + Equation(k), kStars, kSolutionMark, kSince + Equation(k),
       "اذا" + Factors(r1, r2),
       "اذا  س+(" + NumberText(-r1) + ")=0       أو   س+(" + NumberText(-r2) + ")=0", Roots(r1, r2),
       kSetOpen + NumberText(r1) + "}"});
}

std::string DividedByA(const Coefficients& k, double r1, double r2) {
  const double p = Rounded(k.b / k.a), q = Rounded(k.c / k.a);
  return output::JoinLines({kHeading, "   " + EquationWithA(k), kStars, kSince + EquationWithA(k),
                            "اذا   بالقسمة على" + NumberText(k.a),
                            "  اذا  س2+(" + NumberText(p) + ")س+(" + NumberText(q) + ")=0",
                            Factors(r1, r2), Roots(r1, r2),
                            SetOfTwo(NumberText(r1), NumberText(r2))});
}

std::string SquareEqualsConstant(const Coefficients& k) {
  const auto [quotient, s1, s2] = RootsOfConstant(k);
  const std::string equation = NumberText(k.a) + "س2" + NumberText(k.c) + "=0";
  return output::JoinLines({kHeading, "   " + equation, kStars, kSince + equation,
                            "   اذا" + NumberText(k.a) + "س2=" + NumberText(-k.c),
                            "   بالقسمة على " + NumberText(k.a),
                            "   اذا  س2=" + NumberText(quotient), kSquareRoot,
                            "   اذا  س=" + NumberText(s1) + "    أوس=" + NumberText(s2),
                            SetOfTwo(NumberText(s1), NumberText(s2))});
}

// The roots come from the unrounded quotient, as for a ≠ 1: the root of the rounded one
// shown on the line before can be far off (x² − 0.14 = 0 has the roots ±0.4, not ±0.3).
std::string MonicSquareEqualsConstant(const Coefficients& k) {
  const auto [quotient, s1, s2] = RootsOfConstant(k);
  const std::string equation = "س2" + NumberText(k.c) + "=0";
  return output::JoinLines({kHeading, "   " + equation, kStars, kSince + equation,
                            "   اذا  س2=" + NumberText(quotient), kSquareRoot,
                            "   اذا  س=" + NumberText(s1) + "    أو  س=" + NumberText(s2),
                            SetOfTwo(NumberText(s1), NumberText(s2))});
}

std::string CommonFactorX(const Coefficients& k) {
  const double p = Rounded(k.b / k.a), m = Rounded(-k.b / k.a);
  const std::string equation = NumberText(k.a) + "س2+(" + NumberText(k.b) + ")س=0";
  return output::JoinLines(
      {kHeading, "   " + equation, kStars, kSince + equation,
       "اذا     بالقسمة على " + NumberText(k.a), "   اذا   س2+(" + NumberText(p) + ")س=0",
       "   اذا   س(س+(" + NumberText(p) + "))=0", "   اذا   س=0     أو  س=" + NumberText(m),
       SetOfTwo("0", NumberText(m))});
}

std::string MonicCommonFactorX(const Coefficients& k) {
  const double m = Rounded(-k.b / k.a);
  const std::string equation = "س2+(" + NumberText(k.b) + ")س=0";
  return output::JoinLines({kHeading, "   " + equation, kStars, kSince + equation,
                            "   اذا   س(س+(" + NumberText(k.b) + "))=0",
                            "   اذا   س=0     أو  س=" + NumberText(m),
                            SetOfTwo("0", NumberText(m))});
}

std::string SquareIsZero(const Coefficients& k) {
  const std::string equation = NumberText(k.a) + "س2=0";
  return output::JoinLines({kHeading, "   " + equation, kStars, kSolutionMark, kSince + equation,
                            "اذا     بالقسمة على " + NumberText(k.a), "اذا  س=0", kSetOpen + "0}"});
}

bool Command2_Click(entry::FormPort& form, Ports& ports) {
  if (ReportBlankCoefficient(form, ports.messages)) return false;
  ports.solution.Show();
  try {
    const Coefficients k = ReadCoefficients(form);
    const auto [a, b, c] = k;
    const double discriminant = Discriminant(k);
    if (discriminant < 0) {
      form.SetText(kResultBox, kEmptySet);
      ports.solution.SetText(kNoRealRoot);
      return true;
    }
    // With a = 0 there is nothing to divide by: the error branch.
    if (a == 0) throw entry::NumberError();
    const auto [plus, minus] = RootsOf(k);
    const double r1 = Rounded(plus);
    const double r2 = Rounded(minus);
    // Every case that holds writes its text in turn; the most particular one comes last and
    // stays.
    auto& solution = ports.solution;
    if (a == 1) solution.SetText(TwoRootsOfMonic(k, r1, r2));
    if (r1 == r2) solution.SetText(EqualRoots(k, r1, r2));
    if (a != 1) solution.SetText(DividedByA(k, r1, r2));
    if (a != 1 && b == 0 && c < 0) solution.SetText(SquareEqualsConstant(k));
    if (a == 1 && b == 0 && c < 0) solution.SetText(MonicSquareEqualsConstant(k));
    if (a != 1 && c == 0) solution.SetText(CommonFactorX(k));
    if (a == 1 && c == 0) solution.SetText(MonicCommonFactorX(k));
    if (b == 0 && c == 0) solution.SetText(SquareIsZero(k));
    return true;
  } catch (const entry::NumberError&) {
    ports.messages.ShowMessage(entry::kCheckTheData);
    return false;
  }
}

}  // namespace zanbar::sections::quadratic
