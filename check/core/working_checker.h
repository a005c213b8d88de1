// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "check/core/judge.h"
#include "check/core/problem.h"
#include "check/core/verdict.h"

namespace zanbar::check {

// The most lines of a working that are judged; each line past them is refused.
inline constexpr size_t kLongestWorking = 200;

// Judges a pupil's working a line at a time, as the lines come, each with what the lines
// before it established.
class WorkingChecker {
 public:
  // The problem must state an equation: its judge is copied fresh, so the problem can be
  // checked again.
  explicit WorkingChecker(const Problem& problem);

  Verdict CheckNext(std::string_view line);
  // The last marked line so far is a correct final answer.
  bool Finished() const { return finished_; }

 private:
  std::unique_ptr<Judge> judge_;
  size_t linesChecked_ = 0;
  bool finished_ = false;
};

}  // namespace zanbar::check
