#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "تحقق من حلي": the pupil writes the working line by line and each line is checked.
namespace zanbar::check {

enum class SectionKind { Linear, Linear2, System, Quadratic };

// The section a command-line word names: "linear", "linear2", "system", "quadratic".
std::optional<SectionKind> SectionOfCommand(std::string_view command);
// How many boxes the section's equation takes.
size_t BoxCount(SectionKind section);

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

// Checks the pupil's lines against the equation in the section's boxes (texts as typed, in
// the section's box order: a b c, a b c x, a1 b1 c1 a2 b2 c2).
CheckReport CheckWorking(SectionKind section, const std::vector<std::string>& boxes,
                         const std::vector<std::string>& lines);

// The mark as the command line prints it: ✓ ≈ – ✗.
std::string_view MarkSymbol(Mark mark);

}  // namespace zanbar::check
