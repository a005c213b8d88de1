// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zanbar::worksheet {

// The problems of a worksheet's exercises as they are told: in the order of the list's lines
// (or the made exercises' numbers), each once, the first few in full and the rest counted, so a
// list of a million bad lines neither floods a terminal nor fills the memory.
class ProblemReport {
 public:
  static constexpr std::size_t kShown = 20;

  // A problem at the given place (a list's line, or a made exercise's number).
  void Add(int place, std::string text);
  bool Empty() const { return shown_.empty(); }
  // The problems shown, in order, then a line counting the rest, if any.
  std::vector<std::string> Lines() const;

 private:
  struct Problem {
    int place;
    std::string text;
  };
  std::vector<Problem> shown_;
  std::size_t notShown_ = 0;
};

}  // namespace zanbar::worksheet
