// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_skills.h"

#include <cmath>

#include "sections/common/core/exercise_numbers.h"

namespace zanbar::sections::linear {
namespace {

// Ties evidence about a pupil's work to named skills, and works out from an equation's three
// numbers which of those skills it practises. The ids are plain strings repeated in both tables
// and in Practised, so renaming one means changing it in all three places.
constexpr Skill kSkills[] = {
    {.id = "move-term", .name = "نقل حد مع تغيير إشارته"},
    {.id = "divide", .name = "القسمة على معامل س"},
    {.id = "decimals", .name = "الكسور العشرية", .level = 2},
    {.id = "negatives", .name = "المعامل السالب", .level = 3},
};

// One evidence key may stand in several rows: "right.answer" bears on divide, decimals and
// negatives.
constexpr EvidenceSkill kEvidence[] = {
    {"right.step", "move-term"},
    {"sign-not-changed", "move-term"},
    {"arithmetic", "move-term"},
    {"not-following", "move-term"},
    {"right.answer", "divide"},
    {"one-side-only", "divide"},
    {"value-fails", "divide"},
    {"right.answer", "decimals"},
    {"right.rounded", "decimals"},
    {"value-fails", "decimals"},
    {"right.answer", "negatives"},
    {"one-side-only", "negatives"},
    {"value-fails", "negatives"},
    {"subtracted-coefficient", "divide"},
    {"denominator-not-distributed", "decimals"},
};

// a·x + b = c: a term to move when b is not 0, a coefficient to divide by when a is not 1.
std::vector<std::string_view> Practised(std::span<const std::string> boxes) {
  const auto values = BoxValues(boxes);
  // A zero a is turned away here, before the division by a below.
  if (!values || values->size() != 3 || (*values)[0] == 0) return {};
  const double a = (*values)[0], b = (*values)[1], c = (*values)[2];
  std::vector<std::string_view> skills;
  if (b != 0) skills.push_back("move-term");
  if (a != 1) skills.push_back("divide");
  // Whole coefficients can still need decimals: 2, 3, 8 gives (8 - 3) / 2 = 2.5.
  if (!IsWhole(a) || !IsWhole(b) || !IsWhole(c) || !IsWhole((c - b) / a))
    skills.push_back("decimals");
  // Only the sign of a counts, not that of b, c or the root.
  if (a < 0) skills.push_back("negatives");
  return skills;
}

}  // namespace

const SkillSet& Skills() {
  static const SkillSet set{.skills = kSkills, .evidence = kEvidence, .practised = Practised};
  return set;
}

}  // namespace zanbar::sections::linear
