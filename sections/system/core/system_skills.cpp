// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_skills.h"

#include <cmath>

#include "sections/common/core/exercise_numbers.h"

namespace zanbar::sections::system {
namespace {

// Tells which skills a two-equation exercise trains and which skills a piece of evidence from a
// learner's work counts towards. The two tables are joined by the skill id, so an id renamed in
// one must be renamed in the other. Practised works from the six box texts alone, and Skills hands
// out the tables and that function as one set.
constexpr Skill kSkills[] = {
    {.id = "eliminate", .name = "حذف أحد المجهولين"},
    {.id = "substitute", .name = "التعويض لإيجاد المجهول الآخر"},
    {.id = "multiply", .name = "ضرب معادلة في عدد"},
    {.id = "decimals", .name = "الحلول الكسرية", .level = 2},
    {.id = "verdicts", .name = "المستقيمان المتوازيان والمنطبقان", .level = 3},
};

// A key may stand in several rows: "right.answer" counts for both substitute and decimals,
// "pair-fails" for both substitute and verdicts.
constexpr EvidenceSkill kEvidence[] = {
    {"right.step", "eliminate"},
    {"sign-not-changed", "eliminate"},
    {"arithmetic", "eliminate"},
    {"not-following", "eliminate"},
    {"right.isolated", "substitute"},
    {"right.answer", "substitute"},
    {"value-fails", "substitute"},
    {"pair-fails", "substitute"},
    {"wrong-substitution", "substitute"},
    {"pair-order", "substitute"},
    {"subtracted-coefficient", "eliminate"},
    {"equation-one-side", "multiply"},
    {"right.two-unknowns", "multiply"},
    {"one-side-only", "multiply"},
    {"right.answer", "decimals"},
    {"right.rounded", "decimals"},
    {"right.empty-set", "verdicts"},
    {"right.endless-set", "verdicts"},
    {"pair-fails", "verdicts"},
    {"value-fails", "verdicts"},
};

// Lines that never meet or coincide practise the verdicts alone; crossing lines practise
// elimination and substitution, multiplying when no unknown has the same coefficient (either
// sign) in both, and decimals when the meeting point is not whole.
std::vector<std::string_view> Practised(std::span<const std::string> boxes) {
  const auto values = BoxValues(boxes);
  // Keeps the indexing of v[0] to v[5] in range; without six numbers no skill is reported.
  if (!values || values->size() != 6) return {};
  const auto& v = *values;
  const double a1 = v[0], b1 = v[1], c1 = v[2], a2 = v[3], b2 = v[4], c2 = v[5];
  const double determinant = a1 * b2 - a2 * b1;
  if (determinant == 0) return {"verdicts"};
  std::vector<std::string_view> skills = {"eliminate", "substitute"};
  if (std::abs(a1) != std::abs(a2) && std::abs(b1) != std::abs(b2)) skills.push_back("multiply");
  // For x + y = 3 and x − y = 0 the determinant is −2 and x = y = −3 / −2 = 1.5, so decimals is
  // added.
  const double x = (c1 * b2 - c2 * b1) / determinant, y = (a1 * c2 - a2 * c1) / determinant;
  if (!IsWhole(x) || !IsWhole(y)) skills.push_back("decimals");
  return skills;
}

}  // namespace

const SkillSet& Skills() {
  static const SkillSet set{.skills = kSkills, .evidence = kEvidence, .practised = Practised};
  return set;
}

}  // namespace zanbar::sections::system
