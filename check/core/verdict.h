// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/core/slip_id.h"

// What the checker says about a pupil's working, line by line.
namespace zanbar::check {

enum class Mark {
  Correct,
  Rounded,  // correct once its numbers are read as rounded
  Remark,   // words only: shown, not marked
  Wrong,
  Unreadable,  // not in the notation of the program
};

// Help with a wrong line, a stage at a time as the pupil asks for it: the rule the line
// breaks, where in the line, and the line as it should be.
struct Hint {
  std::string rule, where, corrected;
};

struct Verdict {
  Mark mark = Mark::Remark;
  std::string reason;        // why a line is wrong or cannot be read
  bool finalAnswer = false;  // the line gives the solution itself
  int position = 0;          // Unreadable: the 1-based character that could not be read
  Hint hint{};               // Wrong: help the pupil may ask for
  std::string note{};  // Correct: what a true line still lost, "لا يجوز القسمة على س ..."
  std::optional<SlipId> slip{};  // Wrong: the named slip, when the line makes one
};

struct CheckReport {
  std::string problem;                 // why the boxes make no equation; empty when they do
  std::vector<std::string> equations;  // the section's equation(s) as the boxes show them
  std::vector<Verdict> verdicts;       // one per line
  bool finished = false;               // the last marked line is a correct final answer
  std::string closing;                 // the closing line, as it agrees with the marks
  Hint nextStep;                       // unfinished: the step to take from the last right line
};

// The mark as the command line prints it: ✓ ≈ – ✗, and ؟ for a line that cannot be read.
std::string_view MarkSymbol(Mark mark);

// The hint at stage 1 (the rule), 2 (where) or 3 (the corrected line, never the answer): for
// the last marked line when it is wrong or cannot be read, otherwise the next step of an
// unfinished working; empty when the stage has nothing to add.
std::string HintFor(const CheckReport& report, int stage);

}  // namespace zanbar::check
