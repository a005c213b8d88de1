// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/arithmetic.h"
#include "check/core/one_unknown_judge.h"
#include "check/core/reasons.h"
#include "check/core/rounding.h"
#include "check/core/slip_table.h"

// A quantity of the quadratic named in words before its value: the discriminant, or one of
// the coefficients أ, ب, ج, as the boxes or the last correct line give it.
namespace zanbar::check::detail {

// Checks a value given by name against the quadratic, in two forms: the section's equation and the
// last correct line. The line's arithmetic comes first, then the value is compared as a
// discriminant, its root or a coefficient. A right discriminant sets discriminantGiven_, which
// moves NextStep on to the formula. A wrong one is kept with its line number, so that a later root
// taken from it is told as a carried error.
Verdict OneUnknownJudge::JudgeNamed(const ParsedLine& line, const Statement& statement) {
  Verdict arithmetic = ArithmeticOf(line, statement, true);
  if (arithmetic.mark == Mark::Wrong) return arithmetic;
  // The verdict when the value cannot be compared with the equation: the arithmetic's own mark, or
  // a remark if the line has no equations.
  Verdict said{statement.groups.empty() ? Mark::Remark : arithmetic.mark};
  const Expression& value = statement.elements.front().front();
  if (HasUnknown(value) || statement.quantity == Statement::Quantity::Other || Degree(target_) != 2)
    return said;
  // The equation as the boxes give it, or as the last correct line wrote it.
  std::vector<OneUnknownPoly> forms{target_};
  const OneUnknownPoly last = (lastCorrect_.left - lastCorrect_.right).Coefficients(unknown_);
  // Scaling keeps the roots but changes these quantities: "س²-5س+6=0" has discriminant 1 and
  // "2س²-10س+12=0" has 4, and both must be accepted.
  if (Degree(last) == 2) forms.push_back(last);
  auto discriminant = [](const OneUnknownPoly& form) {
    return Rational(form[1] * form[1] - 4 * form[2] * form[0]);
  };
  auto wrongRoot = [&](const std::string& value) {
    Verdict wrong = Wrong(reasons::WrongDiscriminantRoot(value), reasons::kRuleDiscriminant);
    wrong.hint.where = statement.name;
    return wrong;
  };
  Rational written;
  try {
    written = PolyOf(value, WrittenValues(line)).Constant();
  } catch (const Irrational&) {
    // "√Δ = √102": the root of the discriminant, left a root.
    if (statement.quantity != Statement::Quantity::DiscriminantRoot ||
        value.kind != Expression::Kind::Root)
      return said;
    // The root itself is irrational, so the number under it is compared with the discriminant.
    const Rational radicand = PolyOf(value.operands.front(), WrittenValues(line)).Constant();
    for (const auto& form : forms)
      if (discriminant(form) == radicand) return said;
    // Tried only after the right discriminants: this root follows from the earlier wrong value,
    // and the fault lies in that line.
    if (wrongDiscriminant_ && *wrongDiscriminant_ == radicand)
      return WrongBySlip(SlipId::CarriedError,
                         {{"reference", reasons::LineName(wrongDiscriminantLine_)}});
    return wrongRoot("√" + ReasonNumber(radicand));
  }
  if (statement.quantity == Statement::Quantity::DiscriminantRoot) {
    // Its square is the discriminant; a rounded root, once squared, must hold it.
    const Range range = ValueRange(line, value);
    for (const auto& form : forms) {
      const Rational square = discriminant(form);
      // A square root is not negative, so -3 is refused for a discriminant of 9 although its
      // square fits.
      if (written >= 0 && written * written == square) return {Mark::Correct};
      // Squaring keeps the order of the bounds only when the low one is not negative. For 5, 2.24
      // stands for 2.235 to 2.245, whose squares, about 4.995 and 5.040, hold it.
      if (range.low >= 0 && range.low * range.low <= square && square <= range.high * range.high &&
          HasRoundedNumber(line, {&value}))
        return {Mark::Rounded};
    }
    return wrongRoot(ReasonNumber(written));
  }
  if (statement.quantity == Statement::Quantity::Discriminant) {
    for (const auto& form : forms)
      if (discriminant(form) == written) {
        discriminantGiven_ = true;
        return {Mark::Correct};
      }
    const Rational a = target_[2], b = target_[1], c = target_[0];
    // Recorded before the kind of slip is chosen, so either kind can be recognised in a later
    // root.
    wrongDiscriminant_ = written;
    wrongDiscriminantLine_ = CurrentLine();
    // The sign slip adds 4ac instead of taking it: for "س²-5س+6=0" it gives 25+24=49, not 1.
    if (written == b * b + 4 * a * c && a * c != 0)
      return WrongBySlip(SlipId::DiscriminantSign,
                         {{"discriminant", "(" + ReasonNumber(b) + ")²-4×(" + ReasonNumber(a) +
                                               ")×(" + ReasonNumber(c) + ")"}});
    Verdict wrong =
        Wrong(reasons::WrongDiscriminant(ReasonNumber(written)), reasons::kRuleDiscriminant);
    wrong.hint.where = statement.name;
    // The correction is worked out from the section's equation, even if the last correct line is
    // scaled.
    wrong.hint.corrected = reasons::CorrectedLine("المميز=" + ReasonNumber(discriminant(target_)));
    return wrong;
  }
  // The quantity picks the place in the coefficient list, which runs by rising power; the degree
  // test above ensures all three places exist.
  const size_t power = statement.quantity == Statement::Quantity::SquareCoefficient ? 2
                       : statement.quantity == Statement::Quantity::XCoefficient    ? 1
                                                                                    : 0;
  for (const auto& form : forms)
    if (form[power] == written) return {Mark::Correct};
  const std::string_view name = power == 2 ? "أ" : power == 1 ? "ب" : "ج";
  Verdict wrong =
      Wrong(reasons::WrongCoefficient(name, ReasonNumber(written)), reasons::kRuleDiscriminant);
  wrong.hint.where = statement.name;
  wrong.hint.corrected =
      reasons::CorrectedLine(std::string(name) + "=" + ReasonNumber(target_[power]));
  return wrong;
}

}  // namespace zanbar::check::detail
