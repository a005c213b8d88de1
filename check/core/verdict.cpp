// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/verdict.h"

namespace zanbar::check {

// Turns a mark into its printed symbol and picks the hint to show: HintFor chooses between the
// last marked line's hint and the next step, and Stage takes the requested part.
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

namespace {

std::string Stage(const Hint& hint, int stage) {
  switch (stage) {
    case 1:
      return hint.rule;
    case 2:
      return hint.where;
    case 3:
      return hint.corrected;
    default:
      return {};
  }
}

}  // namespace

std::string HintFor(const CheckReport& report, int stage) {
  for (auto verdict = report.verdicts.rbegin(); verdict != report.verdicts.rend(); ++verdict) {
    if (verdict->mark == Mark::Remark) continue;
    if (verdict->mark == Mark::Wrong || verdict->mark == Mark::Unreadable)
      return Stage(verdict->hint, stage);
    // A right last line ends the search, so an older mistake gives no hint once the pupil has
    // moved past it.
    break;
  }
  return report.finished ? std::string() : Stage(report.nextStep, stage);
}

}  // namespace zanbar::check
