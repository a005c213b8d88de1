// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "worksheet/core/worksheet_exercise.h"

namespace zanbar::worksheet {

// A teacher's own list of exercises read: the exercises of its good lines, and a message for
// each bad one naming its line.
struct ExerciseList {
  std::vector<WorksheetExercise> exercises;
  std::vector<std::string> problems;
};

// One exercise a line: the section's word and its boxes as the command line takes them
// ("quadratic 1 -5 6"). A '#' starts a comment to the end of the line; blank lines are passed
// over.
ExerciseList ReadExerciseList(std::string_view text);

// "السطر 3: " before a message about that line of the list.
std::string OnLine(int line, std::string_view message);

}  // namespace zanbar::worksheet
