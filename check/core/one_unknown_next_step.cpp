// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/one_unknown_judge.h"
#include "check/core/reasons.h"

// The next step from the last right line, for a pupil who asks for a hint with no wrong line:
// the rule, where to look, and the next line with its arithmetic not yet worked out, so the
// hint never gives the answer itself.
namespace zanbar::check::detail {
namespace {

// "7-3", "7+3": a number and another added or taken, not worked out.
std::string SumText(const Rational& first, const Rational& second) {
  if (second == 0) return ReasonNumber(first);
  return ReasonNumber(first) + (second < 0 ? "" : "+") + ReasonNumber(second);
}

std::string TermText(const Rational& coefficient, std::string_view letter) {
  if (coefficient == 1) return std::string(letter);
  if (coefficient == -1) return "-" + std::string(letter);
  return ReasonNumber(coefficient) + std::string(letter);
}

// "(-5)" for a negative number inside a formula.
std::string Bracketed(const Rational& value) {
  return value < 0 ? "(" + ReasonNumber(value) + ")" : ReasonNumber(value);
}

}  // namespace

Hint OneUnknownJudge::NextStep() const {
  const std::string letter(LetterOf(unknown_));
  const OneUnknownPoly left = lastCorrect_.left.Coefficients(unknown_),
                       right = lastCorrect_.right.Coefficients(unknown_);
  const OneUnknownPoly both = (lastCorrect_.left - lastCorrect_.right).Coefficients(unknown_);
  const std::string from = reasons::LineName(lastCorrectLine_);
  auto coefficient = [](const OneUnknownPoly& poly, size_t power) {
    return power < poly.size() ? poly[power] : Rational(0);
  };
  if (Degree(both) == 1) {
    const Rational& a = both[1];
    const Rational constant = coefficient(right, 0) - coefficient(left, 0);
    const bool gathered = (coefficient(right, 1) == 0 && coefficient(left, 0) == 0) ||
                          (coefficient(left, 1) == 0 && coefficient(right, 0) == 0);
    if (!gathered)
      return {std::string(reasons::kRuleGather), reasons::StartFrom(from),
              TermText(a, letter) + "=" + SumText(coefficient(right, 0), -coefficient(left, 0))};
    if (a != 1)
      return {std::string(reasons::kRuleDivide),
              reasons::CoefficientIn(letter, ReasonNumber(a), from),
              TermText(a, letter) + "÷" + Bracketed(a) + "=" + Bracketed(constant) + "÷" +
                  Bracketed(a)};
    return {std::string(reasons::kRuleWriteSet), {}, {}};
  }
  if (Degree(both) != 2) return {};
  if (branchOpen_) return {std::string(reasons::kRuleBothRoots), {}, {}};
  const Rational &a = both[2], &b = both[1], &c = both[0];
  const bool standard = coefficient(right, 0) == 0 && Degree(right) <= 0;
  if (!standard)
    return {std::string(reasons::kRuleZeroSide), reasons::StartFrom(from),
            (lastCorrect_.left - lastCorrect_.right).Text() + "=0"};
  const Rational discriminant = b * b - 4 * a * c;
  if (!discriminantGiven_)
    return {std::string(reasons::kRuleDiscriminant),
            reasons::Coefficients(ReasonNumber(a), ReasonNumber(b), ReasonNumber(c)),
            "المميز=" + Bracketed(b) + "²-4×" + Bracketed(a) + "×" + Bracketed(c)};
  if (discriminant < 0) return {std::string(reasons::kRuleNoRealRoot), {}, {}};
  // The formula with its numbers put in would be the answer itself: the numbers are named and
  // the pupil puts them in.
  return {std::string(reasons::kRuleFormula), reasons::DiscriminantIs(ReasonNumber(discriminant)),
          letter + "=(-ب±√المميز)÷2أ، حيث أ=" + ReasonNumber(a) + " و ب=" + ReasonNumber(b) +
              " و المميز=" + ReasonNumber(discriminant)};
}

}  // namespace zanbar::check::detail
