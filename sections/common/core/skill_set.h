// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zanbar::sections {

// How a pupil's knowledge of one skill is traced (Bayesian knowledge tracing): the chance
// they know it before practising, of learning it at each chance to use it, of a right step
// though they do not know it (a guess), and of a wrong step though they do (a slip). The
// defaults are the ones cognitive tutors start from: few pupils know a skill on arrival, one
// chance in five of learning it at each step, one in five of guessing, one in ten of slipping.
struct TracingParameters {
  double initial = 0.1;
  double learn = 0.2;
  double guess = 0.2;
  double slip = 0.1;
};

struct Skill {
  std::string_view id;    // stable: a pupil's progress is stored under it
  std::string_view name;  // Arabic, as the practice window's bar shows it
  int level = 1;          // the first of the section's levels whose exercises need it
  TracingParameters tracing{};
};

// One row of a section's evidence table: a line, a hint or a click of this kind is evidence
// of the skill, in an exercise that practises that skill. The evidence is a named slip of the
// checker by its id ("sign-not-changed"), a kind of right line ("right.answer") or a click on
// the sheet ("click"); a hint is evidence of the skills of the slip it explains.
struct EvidenceSkill {
  std::string_view evidence;
  std::string_view skill;
};

// What a section's exercises practise. Each section's folder defines its own
// (<folder>/core/<folder>_skills.cpp); the practice reads it from the section's row.
struct SkillSet {
  std::span<const Skill> skills;  // in the order the practice window shows their bars
  std::span<const EvidenceSkill> evidence;
  // The ids of the skills an exercise of these boxes practises.
  std::vector<std::string_view> (*practised)(std::span<const std::string> boxes) = nullptr;
};

// The set's skill of that id; null when it has none.
const Skill* FindSkill(const SkillSet& set, std::string_view id);

// The numbers in the boxes, for a section's `practised`; nullopt when one is not a number.
std::optional<std::vector<double>> BoxValues(std::span<const std::string> boxes);

}  // namespace zanbar::sections
