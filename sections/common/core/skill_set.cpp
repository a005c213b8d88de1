// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/core/skill_set.h"

#include "entry/core/number_text.h"

namespace zanbar::sections {

// Finds skills by id and reads boxes as numbers; a found pointer aims into the array behind the
// set's span.
const Skill* FindSkill(const SkillSet& set, std::string_view id) {
  for (const auto& skill : set.skills)
    if (skill.id == id) return &skill;
  return nullptr;
}

std::optional<std::vector<double>> BoxValues(std::span<const std::string> boxes) {
  std::vector<double> values;
  try {
    for (const auto& box : boxes) values.push_back(entry::ParseNumber(box));
  } catch (const entry::NumberError&) {
    // One unreadable box discards the values already read.
    return std::nullopt;
  }
  return values;
}

}  // namespace zanbar::sections
