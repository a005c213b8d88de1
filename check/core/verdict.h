// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the checker says about a pupil's working, line by line.
namespace zanbar::check {

enum class Mark {
  Correct,
  Rounded,  // correct once its numbers are read as rounded
  Remark,   // words only: shown, not marked
  Wrong,
  Unreadable,  // not in the notation of the program
};

struct Verdict {
  Mark mark = Mark::Remark;
  std::string reason;        // why a line is wrong or cannot be read
  bool finalAnswer = false;  // the line gives the solution itself
  int position = 0;          // Unreadable: the 1-based character that could not be read
};

struct CheckReport {
  std::string problem;                 // why the boxes make no equation; empty when they do
  std::vector<std::string> equations;  // the section's equation(s) as the boxes show them
  std::vector<Verdict> verdicts;       // one per line
  bool finished = false;               // the last marked line is a correct final answer
};

// The mark as the command line prints it: ✓ ≈ – ✗.
std::string_view MarkSymbol(Mark mark);

}  // namespace zanbar::check
