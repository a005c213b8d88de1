// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_skills.h"

#include "sections/common/core/exercise_numbers.h"

namespace zanbar::sections::linear2 {
namespace {

// Describes what a pupil practises on a·x + b·y = c: the skills, the evidence that bears on them,
// and a function that picks the skills one set of boxes calls for. All three refer to a skill by
// its id string, so an id must change everywhere at once.
constexpr Skill kSkills[] = {
    {.id = "substitute-x", .name = "التعويض بقيمة س المفروضة"},
    {.id = "solve-y", .name = "إيجاد قيمة ص"},
    {.id = "pair", .name = "كتابة الحل زوجا مرتبا"},
    {.id = "decimals", .name = "الكسور العشرية", .level = 2},
};

// An identifier may stand in several rows: right.answer is tied to both pair and decimals.
constexpr EvidenceSkill kEvidence[] = {
    {"right.assumption", "substitute-x"},
    {"arithmetic", "substitute-x"},
    {"right.step", "solve-y"},
    {"right.two-unknowns", "solve-y"},
    {"sign-not-changed", "solve-y"},
    {"one-side-only", "solve-y"},
    {"not-following", "solve-y"},
    {"right.answer", "pair"},
    {"value-fails", "pair"},
    {"pair-fails", "pair"},
    {"other-fixed-value", "substitute-x"},
    {"wrong-substitution", "substitute-x"},
    {"subtracted-coefficient", "solve-y"},
    {"pair-order", "pair"},
    {"right.rounded", "decimals"},
    {"right.answer", "decimals"},
};

// a·x + b·y = c with the assumed x: every exercise practises the three steps, and decimals
// when a box or y is not whole.
std::vector<std::string_view> Practised(std::span<const std::string> boxes) {
  const auto values = BoxValues(boxes);
  // Turning b = 0 away here, -0 included, keeps the division by b below defined.
  if (!values || values->size() != 4 || (*values)[1] == 0) return {};
  const double a = (*values)[0], b = (*values)[1], c = (*values)[2], x = (*values)[3];
  std::vector<std::string_view> skills = {"substitute-x", "solve-y", "pair"};
  // 2, 3, 6, 1 gives y = 4/3 and adds decimals; 2, 2, 10, 3 gives y = 2 and does not.
  if (!IsWhole(a) || !IsWhole(b) || !IsWhole(c) || !IsWhole(x) || !IsWhole((c - a * x) / b))
    skills.push_back("decimals");
  return skills;
}

}  // namespace

const SkillSet& Skills() {
  static const SkillSet set{.skills = kSkills, .evidence = kEvidence, .practised = Practised};
  return set;
}

}  // namespace zanbar::sections::linear2
