// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/verdict.h"

namespace zanbar::check {

// Turns verdicts into what the pupil is shown: the symbol for a mark, and one stage of the hint
// for a report's latest wrong line.
std::string_view MarkSymbol(Mark mark) {
  switch (mark) {
    case Mark::Correct:
      return "✓";
    case Mark::Rounded:
      return "≈";
    case Mark::Remark:
      return "–";
    case Mark::Unreadable:
      return "؟";
    default:
      return "✗";
  }
}

std::string HintFor(const CheckReport& report, int stage) {
  // Searches from the newest line back. The first wrong verdict settles the answer even if its
  // text for the stage is empty; older ones are not tried.
  for (auto verdict = report.verdicts.rbegin(); verdict != report.verdicts.rend(); ++verdict) {
    if (verdict->mark != Mark::Wrong) continue;
    switch (stage) {
      case 1:
        return verdict->hint.rule;
      case 2:
        return verdict->hint.where;
      case 3:
        return verdict->hint.corrected;
      default:
        return {};
    }
  }
  return {};
}

}  // namespace zanbar::check
