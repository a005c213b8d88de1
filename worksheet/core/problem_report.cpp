// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/core/problem_report.h"

#include <algorithm>

namespace zanbar::worksheet {

void ProblemReport::Add(int place, std::string text) {
  // The search finds the first problem at a greater place, so problems of the same place keep the
  // order they were added in.
  const auto later = std::upper_bound(shown_.begin(), shown_.end(), place,
                                      [](int at, const Problem& p) { return at < p.place; });
  if (shown_.size() == kShown && later == shown_.end()) {
    ++notShown_;
    return;
  }
  shown_.insert(later, {place, std::move(text)});
  // An earlier place arriving late pushes out the last: with 2 to 21 shown, adding 1 leaves 1 to
  // 20 and counts 21.
  if (shown_.size() > kShown) {
    shown_.pop_back();
    ++notShown_;
  }
}

std::vector<std::string> ProblemReport::Lines() const {
  std::vector<std::string> lines;
  for (const auto& problem : shown_) lines.push_back(problem.text);
  if (notShown_ > 0)
    lines.push_back("عدد المشكلات الأخرى التي لم تعرض: " + std::to_string(notShown_));
  return lines;
}

}  // namespace zanbar::worksheet
