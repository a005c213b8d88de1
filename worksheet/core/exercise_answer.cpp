// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/core/exercise_answer.h"

#include "entry/core/messages.h"
#include "entry/core/windowless_messages.h"
#include "graph/core/sheet_ops.h"
#include "sections/common/core/headless_section.h"
#include "worksheet/core/exercise_list.h"

namespace zanbar::worksheet {

// Solve and graph write into one message store, so the texts come out in the order the two ran. A
// refused solve returns before the graph, leaving the caller's sheet untouched.
ExerciseAnswer AnswerExercise(const WorksheetExercise& exercise, graph::SheetPort& sheet) {
  const sections::Section& section = *exercise.section;
  ExerciseAnswer answer;
  entry::KeptMessages messages;
  if (!section.solveButton.empty()) {
    // Anything the solve draws lands in this recorder, so the sheet holds the graph run's drawing
    // alone.
    graph::SheetRecorder notDrawnOn;
    const auto solved = sections::RunSectionCommand(section, sections::Verb::Solve, exercise.boxes,
                                                    messages, notDrawnOn);
    answer.solution = solved.solutionText;
    if (!solved.completed) {
      answer.refused = true;
      answer.messages = messages.Texts();
      return answer;
    }
  }
  if (!section.graphButton.empty()) {
    const auto drawn = sections::RunSectionCommand(section, sections::Verb::Graph, exercise.boxes,
                                                   messages, sheet);
    answer.graphResult = drawn.output.value_or("");
    // A graph that stopped after writing its result still counts as answered. The test reads
    // drawn.output because graphResult is empty both for no output and for empty output.
    answer.refused = !drawn.completed && !drawn.output;
  }
  answer.messages = messages.Texts();
  return answer;
}

bool DrawExerciseGraph(const WorksheetExercise& exercise, graph::SheetPort& sheet) {
  if (exercise.section->graphButton.empty()) return false;
  entry::KeptMessages unheard;  // told when the exercise was answered
  sections::RunSectionCommand(*exercise.section, sections::Verb::Graph, exercise.boxes, unheard,
                              sheet);
  return true;
}

std::string RefusalText(const WorksheetExercise& exercise, int number,
                        const ExerciseAnswer& answer) {
  std::string said;
  // Two messages "a" and "b" become "a - b".
  for (const auto& message : answer.messages) said += (said.empty() ? "" : " - ") + message;
  // With no message kept, a general text stands in, so the refusal still gives the reader
  // something after its place.
  if (said.empty()) said = entry::kCheckTheData;
  if (exercise.listLine > 0) return OnLine(exercise.listLine, said);
  return "التمرين " + std::to_string(number) + ": " + said;
}

}  // namespace zanbar::worksheet
