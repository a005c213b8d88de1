// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pair/core/pair_skills.h"

#include "sections/common/core/exercise_numbers.h"

namespace zanbar::sections::pair {
namespace {

// Decides which skills an ordered pair practises: Practised places it in one quadrant or on the
// axes, then adds decimals where due. The ids are repeated as text in both tables and in
// Practised, so a rename must reach all three.
constexpr Skill kSkills[] = {
    {.id = "quadrant-1", .name = "نقطة في الربع الأول"},
    {.id = "quadrant-2", .name = "نقطة في الربع الثاني"},
    {.id = "quadrant-3", .name = "نقطة في الربع الثالث"},
    {.id = "quadrant-4", .name = "نقطة في الربع الرابع"},
    {.id = "axes", .name = "نقطة على أحد المحورين"},
    {.id = "decimals", .name = "الإحداثيات العشرية", .level = 2},
};

// A click on the sheet is evidence of where its point lies.
constexpr EvidenceSkill kEvidence[] = {
    {"click", "quadrant-1"}, {"click", "quadrant-2"}, {"click", "quadrant-3"},
    {"click", "quadrant-4"}, {"click", "axes"},       {"click", "decimals"},
};

std::vector<std::string_view> Practised(std::span<const std::string> boxes) {
  const auto values = BoxValues(boxes);
  // The count is checked before the two values are indexed; anything but two practises nothing.
  if (!values || values->size() != 2) return {};
  const double x = (*values)[0], y = (*values)[1];
  std::vector<std::string_view> skills;
  // Zero is tested first, so the origin counts as axes and the quadrant branches see only non-zero
  // values.
  if (x == 0 || y == 0)
    skills.push_back("axes");
  else if (y > 0)
    skills.push_back(x > 0 ? "quadrant-1" : "quadrant-2");
  else
    skills.push_back(x < 0 ? "quadrant-3" : "quadrant-4");
  // Added beside the place: (-2.5, 3) gives quadrant-2 and decimals.
  if (!IsWhole(x) || !IsWhole(y)) skills.push_back("decimals");
  return skills;
}

}  // namespace

const SkillSet& Skills() {
  static const SkillSet set{.skills = kSkills, .evidence = kEvidence, .practised = Practised};
  return set;
}

}  // namespace zanbar::sections::pair
