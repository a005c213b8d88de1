// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/slip_reasons.h"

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

// A factor below one was a division by its inverse.
Slip OneSideSlip(const Sides& before, bool leftSide, const Rational& factor) {
  const std::string reason = abs(factor) < 1
                                 ? reasons::OneSide(leftSide, true, NumberText(1 / factor))
                                 : reasons::OneSide(leftSide, false, NumberText(factor));
  const Sides both{before.left.Scaled(factor), before.right.Scaled(factor)};
  return {reason,
          {std::string(reasons::kRuleBothSides), leftSide ? "الطرف الأيمن" : "الطرف الأيسر",
           reasons::CorrectedLine(both.Text())}};
}

}  // namespace

std::optional<Slip> SlipReason(const Sides& before, const Sides& now) {
  const Poly leftLost = before.left - now.left, rightGained = now.right - before.right;
  if (!leftLost.IsZero() && leftLost == rightGained) {
    const Sides moved{before.left - leftLost, before.right - leftLost};
    return Slip{reasons::SignSlip(leftLost.Text(), (-leftLost).Text()),
                {std::string(reasons::kRuleSign), reasons::TermIn(leftLost.Text(), false),
                 reasons::CorrectedLine(moved.Text())}};
  }
  return OneSideReason(before, now);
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
