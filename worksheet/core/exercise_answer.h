// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "graph/core/sheet_ops.h"
#include "worksheet/core/worksheet_exercise.h"

namespace zanbar::worksheet {

// The program's own answer to an exercise, as its section gives it on the command line.
struct ExerciseAnswer {
  std::string solution;     // the solve handler's text, CR LF between lines; empty for none
  std::string graphResult;  // what the graph handler wrote in its result box; empty for none
  std::vector<std::string> messages;  // what the handlers said on the way, in order
  // The section did not answer: its solve stopped, or its graph stopped with nothing written.
  // The messages say why.
  bool refused = false;
};

// Runs the section's solve and then its graph, each the section offers, on the exercise's
// boxes; the graph is drawn onto the sheet.
ExerciseAnswer AnswerExercise(const WorksheetExercise& exercise, graph::SheetPort& sheet);

// Draws the exercise's graph onto the sheet, as the section's graph button does; false for a
// section without a graph.
bool DrawExerciseGraph(const WorksheetExercise& exercise, graph::SheetPort& sheet);

// Why an exercise was left out: its line of the list or its number, and what the section said.
std::string RefusalText(const WorksheetExercise& exercise, int number,
                        const ExerciseAnswer& answer);

}  // namespace zanbar::worksheet
