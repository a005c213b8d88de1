// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_skills.h"

#include <cmath>

#include "sections/common/core/exercise_numbers.h"

namespace zanbar::sections::quadratic {
namespace {

// Names the skills of the quadratic section, ties evidence codes to them and works out which of
// them a given equation practises. Practised reads the three box texts as a, b and c and picks
// skills by the discriminant and the roots. The ids are plain texts repeated in the evidence table
// and in Practised, so renaming one means changing it in all three places.
constexpr Skill kSkills[] = {
    {.id = "factorise", .name = "التحليل إلى عوامل"},
    {.id = "discriminant", .name = "المميز"},
    {.id = "formula", .name = "القانون العام", .level = 2},
    {.id = "no-real-roots", .name = "لا توجد جذور حقيقية", .level = 3},
};

// A code may stand in several rows: "right.answer" is listed for both factorising and the formula.
constexpr EvidenceSkill kEvidence[] = {
    {"right.factored", "factorise"},
    {"right.step", "factorise"},
    {"right.answer", "factorise"},
    {"lost-root", "factorise"},
    {"divided-by-unknown", "factorise"},
    {"not-following", "factorise"},
    {"sign-not-changed", "factorise"},
    {"one-side-only", "factorise"},
    {"value-fails", "factorise"},
    {"right.named", "discriminant"},
    {"discriminant", "discriminant"},
    {"arithmetic", "discriminant"},
    {"right.plus-minus", "formula"},
    {"right.answer", "formula"},
    {"right.rounded", "formula"},
    {"plus-minus-forgotten", "formula"},
    {"formula-minus-b", "formula"},
    {"formula-two-a", "formula"},
    {"square-completed-one-side", "formula"},
    {"discriminant-sign", "discriminant"},
    {"lost-root", "formula"},
    {"right.empty-set", "no-real-roots"},
    {"no-real-root", "no-real-roots"},
    {"value-fails", "no-real-roots"},
};

// A root of the discriminant in tenths or halves factorises (the makers' roots are halves or
// tenths over a leading coefficient of 2, 4 or 5); roots that are not whole want the formula.
bool Factorises(double a, double discriminant) {
  // Half the distance between the roots, which is a multiple of 1/20 when both roots are in
  // tenths. For 2x² − 3x + 1 it is 1/4, and 0.25 · 20 = 5 is whole; the tolerance absorbs
  // rounding.
  const double spread = std::sqrt(discriminant) / std::abs(2 * a);
  return std::abs(spread * 20 - std::round(spread * 20)) < 1e-9;
}

std::vector<std::string_view> Practised(std::span<const std::string> boxes) {
  const auto values = BoxValues(boxes);
  // An a of 0 leaves here, before the divisions by 2a.
  if (!values || values->size() != 3 || (*values)[0] == 0) return {};
  const double a = (*values)[0], b = (*values)[1], c = (*values)[2];
  const double discriminant = b * b - 4 * a * c;
  // Leaves before the square roots below, which would give NaN.
  if (discriminant < 0) return {"discriminant", "no-real-roots"};
  std::vector<std::string_view> skills = {"discriminant"};
  if (Factorises(a, discriminant)) skills.push_back("factorise");
  const double spread = std::sqrt(discriminant) / (2 * a), middle = -b / (2 * a);
  // This can join factorising: 2x² − 3x + 1 has the roots 1 and 0.5 and gets both, while x² − 5x +
  // 6, with 3 and 2, gets no formula. A negative a only swaps the two roots.
  if (!IsWhole(middle + spread) || !IsWhole(middle - spread)) skills.push_back("formula");
  return skills;
}

}  // namespace

const SkillSet& Skills() {
  static const SkillSet set{.skills = kSkills, .evidence = kEvidence, .practised = Practised};
  return set;
}

}  // namespace zanbar::sections::quadratic
