// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "entry/core/capped_file.h"
#include "worksheet/core/problem_report.h"
#include "worksheet/core/worksheet_exercise.h"

namespace zanbar::worksheet {

// A list file is read whole only within these: room for a full worksheet of exercises with
// comments between them, nothing near what would tire the program.
inline constexpr entry::ReadCaps kListCaps{.bytes = std::size_t{1024} * 1024, .lines = 10000};

// A teacher's own list of exercises read: its title, the exercises of its good lines and a
// problem for each bad one naming its line; or the whole list refused.
struct ExerciseList {
  // The text of the list's first comment, for the sheet's heading; empty when it has none.
  std::string title;
  std::vector<WorksheetExercise> exercises;
  ProblemReport problems;
  // Why no exercise of the list is taken (it cannot be read, or holds more than a worksheet
  // may); empty when it is taken.
  std::string refusal;
};

// One exercise a line: the section's word and its boxes as the command line takes them
// ("quadratic 1 -5 6"). The section may be named by its command word, its Arabic list word
// ("تربيعية") or its caption in the sections menu. A '#' starts a comment to the end of the
// line; blank lines are passed over. A byte order mark and Windows line ends are read as a
// plain text's. Reading stops at the first exercise past the most a worksheet takes.
ExerciseList ReadExerciseList(std::string_view text);

// The list in the file, read within kListCaps; a file that cannot be read is a refusal that
// names it and says why.
ExerciseList ReadExerciseListFile(const std::string& path);

// "السطر 3: " before a message about that line of the list.
std::string OnLine(int line, std::string_view message);

}  // namespace zanbar::worksheet
