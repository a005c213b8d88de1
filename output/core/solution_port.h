// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zanbar::output {

// The algebraic-solution window as the solve handlers see it. Its text's lines are
// separated by CR LF.
class SolutionPort {
 public:
  virtual ~SolutionPort() = default;
  // Shows the window (loading it with its blank text when needed) and brings it to the front.
  virtual void Show() = 0;
  // Replaces the whole text.
  virtual void SetText(std::string_view text) = 0;
  virtual std::string Text() = 0;
};

// The solution window without a screen. It starts with the blank mark, as the window does,
// and remembers how often it was shown and whether a handler wrote it.
class SolutionRecorder : public SolutionPort {
 public:
  void Show() override { ++shown; }
  void SetText(std::string_view value) override {
    text = std::string(value);
    written = true;
  }
  std::string Text() override { return text; }

  int shown = 0;
  bool written = false;
  std::string text{" "};
};

}  // namespace zanbar::output
