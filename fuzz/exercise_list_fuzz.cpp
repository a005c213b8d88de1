// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a teacher's list: never more exercises than a worksheet takes, each with the
// section's number of boxes, at most the first problems told and the rest counted, and
// everything that will be shown (problems, the title) printable on a terminal as it is.
#include <cstdint>
#include <string>
#include <string_view>

#include "entry/core/printable_text.h"
#include "fuzz/fuzz_check.h"
#include "worksheet/core/exercise_list.h"
#include "worksheet/core/worksheet_order.h"

namespace {

// Printable text comes back from PrintableText unchanged.
bool Printable(const std::string& text) { return zanbar::entry::PrintableText(text) == text; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zanbar::worksheet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ExerciseList list = ReadExerciseList(text);
  FUZZ_REQUIRE(list.exercises.size() <= static_cast<size_t>(kMostExercises));
  if (!list.refusal.empty()) FUZZ_REQUIRE(list.exercises.empty() && list.problems.Empty());
  int line = 0;
  for (const auto& exercise : list.exercises) {
    FUZZ_REQUIRE(exercise.section && exercise.boxes.size() == exercise.section->boxes.size());
    FUZZ_REQUIRE(exercise.listLine > line);
    line = exercise.listLine;
  }
  FUZZ_REQUIRE(list.problems.Lines().size() <= ProblemReport::kShown + 1);
  for (const auto& problem : list.problems.Lines()) FUZZ_REQUIRE(Printable(problem));
  FUZZ_REQUIRE(Printable(list.title));
  return 0;
}
