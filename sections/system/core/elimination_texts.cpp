#include "sections/system/core/elimination_texts.h"

#include <cmath>
#include <vector>

#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/system/core/solution_lines.h"

namespace zanbar::sections::system {
namespace {

// After adding: G·y = K, then y back into the first equation.
struct Eliminated {
  double G, K, y;
};

// The line of low lines, the sum with x gone, and y found by dividing by G.
void AppendAdding(std::vector<std::string>& lines, const Eliminated& e) {
  lines.push_back(std::string(kAdding));
  lines.push_back(Line({"  0    +(", Written(e.G), ")ص=", Written(e.K)}));
  lines.push_back(Line({"بالقسمة على", Written(e.G), "         اذا  ص=", Rounded(e.y)}));
  lines.push_back(std::string(kSubstituteY));
}

// a1·x + b1·y = c1 with y known, down to a1·x = c1 − p; a1 = 1 is not written.
void AppendBackSubstitution(std::vector<std::string>& lines, const Coefficients& s, double y,
                            bool writeA1) {
  const double p = s.b1 * y;
  const std::string a1 = writeA1 ? Written(s.a1) : std::string();
  lines.push_back(Line({" ", a1, "س+(", Written(s.b1), ")×", Rounded(y), "=", Written(s.c1)}));
  lines.push_back(Line({" اذا  ", a1, "س+(", Rounded(p), ")=", Written(s.c1)}));
  lines.push_back(Line({" اذا  ", a1, "س=", Written(s.c1), "+(", Rounded(-p), ")"}));
  lines.push_back(Line({" اذا  ", a1, "س=", Rounded(s.c1 - p)}));
}

// x from the rounded c1 − p that the line before shows, so the pupil can check the division.
// Divided by a small a1, that rounding can move x by more than a step of its own last decimal
// (with 1e-22 for a1, c1 − p = 2e-22 is shown as 0 and gave x = 0 for 2): there x comes from
// the unrounded value.
double XFromShownValue(const Coefficients& s, double y) {
  const double value = entry::CheckedDouble(s.c1 - s.b1 * y);
  const double shown = entry::RoundTo(value, 1);
  if (std::abs(shown - value) <= 0.1 * std::abs(s.a1)) return Quotient(shown, s.a1);
  return Quotient(value, s.a1);
}

void AppendDivisionByA1(std::vector<std::string>& lines, const Coefficients& s, double x) {
  lines.push_back(Line({"  بالقسمة على", Written(s.a1), "       اذا  س=", Rounded(x)}));
}

}  // namespace

std::string AddingText(const Coefficients& s) {
  const double G = s.b1 + s.b2, K = s.c1 + s.c2;
  const Eliminated e{G, K, Quotient(K, G)};
  std::vector<std::string> lines = {std::string(kHeading), FirstEquation(s), SecondEquation(s)};
  AppendAdding(lines, e);
  AppendBackSubstitution(lines, s, e.y, true);
  const double x = XFromShownValue(s, e.y);
  AppendDivisionByA1(lines, s, x);
  lines.push_back(SolutionSet(Rounded(x), Rounded(e.y)));
  return output::JoinLines(lines);
}

std::string FirstTimesMinusA2Text(const Coefficients& s) {
  const double m = -s.a2;
  const double G = m * s.b1 + s.b2, K = m * s.c1 + s.c2;
  const Eliminated e{G, K, Quotient(s.a2 * s.c1 - s.c2, s.a2 * s.b1 - s.b2)};
  std::vector<std::string> lines = {
      std::string(kHeading),
      FirstEquation(s),
      SecondEquation(s),
      Line({"بضرب المعادلة الاولى فى", Written(m), "و ضرب المعادلة الثانية فى 1 ينتج أن"}),
      Line({Written(s.a1 * m), "س+(", Written(m * s.b1), ")ص=", Written(m * s.c1), "-------(1)"}),
      Line({Written(s.a2), "س+(", Written(s.b2), ")ص=", Written(s.c2), "-------(2)"})};
  AppendAdding(lines, e);
  AppendBackSubstitution(lines, s, e.y, false);
  lines.push_back(SolutionSet(Rounded(XFromShownValue(s, e.y)), Rounded(e.y)));
  return output::JoinLines(lines);
}

std::string BothMultipliedText(const Coefficients& s) {
  const double minusA1 = -s.a1;
  const double G = s.a2 * s.b1 + minusA1 * s.b2, K = s.a2 * s.c1 + minusA1 * s.c2;
  const Eliminated e{G, K, Quotient(K, G)};
  std::vector<std::string> lines = {
      std::string(kHeading),
      FirstEquation(s),
      SecondEquation(s),
      Line({"بضرب المعادلة الاولى فى", Written(s.a2), "و ضرب المعادلة الثانية فى ",
            Written(minusA1), "ينتج أن"}),
      Line({Written(s.a2 * s.a1), "س+(", Written(s.a2 * s.b1), ")ص=", Written(s.a2 * s.c1)}),
      Line({Written(minusA1 * s.a2), "س+(", Written(minusA1 * s.b2),
            ")ص=", Written(minusA1 * s.c2)})};
  AppendAdding(lines, e);
  AppendBackSubstitution(lines, s, e.y, true);
  const double x = XFromShownValue(s, e.y);
  AppendDivisionByA1(lines, s, x);
  lines.push_back(SolutionSet(Rounded(x), Rounded(e.y)));
  return output::JoinLines(lines);
}

}  // namespace zanbar::sections::system
