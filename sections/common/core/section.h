#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "sections/common/core/entry_form.h"

namespace zanbar::sections {

// One section as the command line, the shell and the tests reach it. A solve or graph command
// types its values into `boxes` in order and presses the section's button, as the pupil does.
struct Section {
  std::string_view command;  // the command line's word: "linear", "pair", ...
  std::unique_ptr<EntryForm> (*makeForm)() = nullptr;
  std::span<const std::string_view> boxes;  // where the command line's values go, in order
  std::string_view valueNames;              // the values as --help names them: "A B C"
  std::string_view solveButton{};           // the algebraic solution; empty for none
  std::string_view solveSummary{};
  std::string_view graphButton{};  // the graphical solution; empty for none
  std::string_view graphSummary{};
  // Pressed after the graphical solution when that left it enabled; empty for none.
  std::string_view projectionsButton{};
  // The box a graph command prints when a handler wrote it; empty for none.
  std::string_view resultBox{};
};

template <class Form>
std::unique_ptr<EntryForm> MakeForm() {
  return std::make_unique<Form>();
}

}  // namespace zanbar::sections
