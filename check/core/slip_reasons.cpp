// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/slip_reasons.h"

#include <set>

#include "check/core/reasons.h"

namespace zanbar::check::detail {
namespace {

// Whether the factor is a number of the line before: "3س=6" may become "س=6" by a slip, but
// a side scaled by a number the pupil never saw is some other mistake.
bool IsWrittenIn(const Sides& before, const Rational& factor) {
  for (const Poly* side : {&before.left, &before.right})
    for (const auto& [powers, value] : side->Terms())
      if (abs(value) == abs(factor)) return true;
  return false;
}

// The factor that makes `was` into `now`, when it is neither 1 nor 0 and was written before.
std::optional<Rational> WrittenFactor(const Sides& before, const Poly& was, const Poly& now) {
  if (was.IsZero() || now.IsZero()) return std::nullopt;
  const auto& [powers, value] = *was.Terms().begin();
  const Rational factor = now.Coefficient(powers.first, powers.second) / value;
  if (factor == 1 || factor == 0 || !(was.Scaled(factor) == now)) return std::nullopt;
  if (!IsWrittenIn(before, abs(factor) < 1 ? Rational(1 / factor) : factor)) return std::nullopt;
  return factor;
}

std::string SideName(bool leftSide) { return leftSide ? "الطرف الأيمن" : "الطرف الأيسر"; }

// "س" for a side that is one unknown alone: the corrected line says what to do to the other
// side rather than doing it, so it never gives the answer away.
bool IsLoneUnknownSide(const Poly& side) {
  if (side.Terms().size() != 1 || side.TotalDegree() != 1) return false;
  return side.Terms().begin()->second == 1;
}

// The line with both sides scaled, written with the operation not yet worked out where a side
// would be the answer itself.
std::string ScaledLine(const Sides& before, const Rational& factor) {
  const Sides both{before.left.Scaled(factor), before.right.Scaled(factor)};
  if (!IsLoneUnknownSide(both.left) && !IsLoneUnknownSide(both.right)) return both.Text();
  const bool dividing = abs(factor) < 1;
  const Rational by = dividing ? Rational(1 / factor) : factor;
  const std::string operation =
      (dividing ? "÷" : "×") + (by < 0 ? "(" + ReasonNumber(by) + ")" : ReasonNumber(by));
  auto side = [&](const Poly& poly) {
    return poly.Terms().size() > 1 ? "(" + poly.Text() + ")" + operation : poly.Text() + operation;
  };
  return side(before.left) + "=" + side(before.right);
}

// A factor below one was a division by its inverse.
Slip OneSideSlip(const Sides& before, bool leftSide, const Rational& factor) {
  const bool divided = abs(factor) < 1;
  return Named(SlipId::OneSideOnly,
               {{"did", divided ? "قسمت" : "ضربت"},
                {"doing", divided ? "قسمة" : "ضرب"},
                {"by", divided ? "على" : "في"},
                {"side", SideName(leftSide)},
                {"factor", ReasonNumber(divided ? Rational(1 / factor) : factor)},
                {"line", ScaledLine(before, factor)}});
}

// "3س=12" to "س=9": the unknown's coefficient taken from the other side.
std::optional<Slip> SubtractedCoefficient(const Sides& before, const Sides& now) {
  for (const bool leftSide : {true, false}) {
    const Poly& was = leftSide ? before.left : before.right;
    const Poly& other = leftSide ? before.right : before.left;
    const Poly& nowUnknown = leftSide ? now.left : now.right;
    const Poly& nowOther = leftSide ? now.right : now.left;
    if (was.Terms().size() != 1 || was.TotalDegree() != 1 || !other.IsConstant()) continue;
    const auto& [powers, coefficient] = *was.Terms().begin();
    if (coefficient == 1 || !IsLoneUnknownSide(nowUnknown) ||
        !(nowUnknown == was.Scaled(1 / coefficient)))
      continue;
    if (!nowOther.IsConstant() || nowOther.Constant() != other.Constant() - coefficient) continue;
    const std::string unknown = nowUnknown.Text();
    return Named(SlipId::SubtractedCoefficient,
                 {{"coefficient", ReasonNumber(coefficient)},
                  {"unknown", unknown},
                  {"reference", "السطر السابق"},
                  {"line", was.Text() + "÷" + ReasonNumber(coefficient) + "=" + other.Text() + "÷" +
                               ReasonNumber(coefficient)}});
  }
  return std::nullopt;
}

// Clearing a denominator: every term of `now` is its term in `before`, multiplied by one whole
// number or kept, some of each, and a fraction among the multiplied ones became whole.
std::optional<Slip> SomeTermsMultiplied(const Sides& before, const Sides& now) {
  std::optional<Rational> factor;
  bool kept = false, multiplied = false, cleared = false;
  for (const auto& [was, is] : {std::pair{&before.left, &now.left}, {&before.right, &now.right}}) {
    std::set<std::pair<int, int>> powers;
    for (const auto& [term, value] : was->Terms()) powers.insert(term);
    for (const auto& [term, value] : is->Terms()) powers.insert(term);
    for (const auto& term : powers) {
      const Rational old = was->Coefficient(term.first, term.second),
                     value = is->Coefficient(term.first, term.second);
      if (old == 0) return std::nullopt;
      if (value == old) {
        kept = true;
        continue;
      }
      const Rational ratio = value / old;
      if ((factor && *factor != ratio) || ratio.get_den() != 1 || ratio <= 1) return std::nullopt;
      factor = ratio;
      multiplied = true;
      cleared = cleared || (old.get_den() != 1 && value.get_den() == 1);
    }
  }
  if (!kept || !multiplied || !cleared) return std::nullopt;
  return Named(SlipId::DenominatorNotDistributed,
               {{"factor", ReasonNumber(*factor)},
                {"line", Sides{before.left.Scaled(*factor), before.right.Scaled(*factor)}.Text()}});
}

// A number added to one side only, the side that holds the square: "س2+6س=7" to
// "س2+6س+9=7".
std::optional<Slip> AddedToOneSide(const Sides& before, const Sides& now) {
  for (const bool leftSide : {true, false}) {
    const Poly added = leftSide ? now.left - before.left : now.right - before.right;
    const bool otherKept = leftSide ? now.right == before.right : now.left == before.left;
    const Poly& grown = leftSide ? before.left : before.right;
    if (!otherKept || added.IsZero() || !added.IsConstant() || grown.TotalDegree() != 2) continue;
    const Sides both{before.left + added, before.right + added};
    return Named(SlipId::SquareCompletedOneSide,
                 {{"term", added.Text()}, {"side", SideName(leftSide)}, {"line", both.Text()}});
  }
  return std::nullopt;
}

}  // namespace

std::string Corrected(const Hint& next) {
  return next.corrected.empty() ? std::string() : reasons::CorrectedLine(next.corrected);
}

Verdict SlipVerdict(const Slip& slip) {
  Verdict verdict{Mark::Wrong, slip.reason, false, 0, slip.hint};
  verdict.slip = slip.id;
  return verdict;
}

std::optional<Slip> SlipReason(const Sides& before, const Sides& now) {
  const Poly leftLost = before.left - now.left, rightGained = now.right - before.right;
  if (!leftLost.IsZero() && leftLost == rightGained) {
    // The moved line written out with the term's sign changed, not yet worked out.
    const Poly kept = before.left - leftLost;
    const Poly negated = -leftLost;
    const std::string sign = negated.Terms().begin()->second < 0 ? "" : "+";
    const std::string moved = kept.Text() + "=" + before.right.Text() + sign + negated.Text();
    return Named(SlipId::SignNotChanged, {{"term", leftLost.Text()},
                                          {"negated", negated.Text()},
                                          {"side", SideName(false)},
                                          {"line", moved}});
  }
  if (auto slip = OneSideReason(before, now)) return slip;
  if (auto slip = SubtractedCoefficient(before, now)) return slip;
  if (auto slip = SomeTermsMultiplied(before, now)) return slip;
  return AddedToOneSide(before, now);
}

std::optional<Slip> OneSideReason(const Sides& before, const Sides& now) {
  if (now.right == before.right && !before.right.IsZero())
    if (auto factor = WrittenFactor(before, before.left, now.left))
      return OneSideSlip(before, true, *factor);
  if (now.left == before.left && !before.left.IsZero())
    if (auto factor = WrittenFactor(before, before.right, now.right))
      return OneSideSlip(before, false, *factor);
  return std::nullopt;
}

}  // namespace zanbar::check::detail
