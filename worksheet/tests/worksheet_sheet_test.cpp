// SPDX-License-Identifier: GPL-3.0-or-later
// What each exercise brings to the sheet: its answer for the list of answers, exact where the
// program's is rounded, and its room and grid on the pupils' pages.
#include "worksheet/core/worksheet_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sections/section_table.h"

namespace zanbar::worksheet {
namespace {

AnsweredExercise Answered(const char* command, std::vector<std::string> boxes) {
  WorksheetExercise exercise{sections::FindSection(command), std::move(boxes)};
  graph::UnseenSheet sheet;
  ExerciseAnswer answer = AnswerExercise(exercise, sheet);
  return {exercise, answer};
}

// The exact answers worked by hand: 3x = 1; 8x = 1; 3y = 1 at x = 0; x = 1/3 and 3y = 2; the
// roots (5 ± √13)/2 of x² − 5x + 3, (6 ± 2)/16 of 8x² − 6x + 1, the double root 1/2 of
// 4x² − 4x + 1 and ±√8 of x² − 8.
TEST(ShortAnswer, GivesTheExactAnswerBesideARoundedOne) {
  const struct {
    const char* command;
    std::vector<std::string> boxes;
    std::string answer;
  } cases[] = {
      {"linear", {"3", "0", "1"}, "{0.33} (بالضبط {1/3})"},
      {"linear", {"4", "0", "1"}, "{0.25}"},
      {"linear", {"8", "0", "1"}, "{0.12} (بالضبط {0.125})"},
      {"linear2", {"3", "3", "1", "0"}, "(0، 0.3) (بالضبط (0 ، 1/3))"},
      {"system", {"3", "0", "1", "0", "3", "2"}, "{(0.3، 0.7)} (بالضبط {(1/3 ، 2/3)})"},
      {"quadratic", {"1", "-5", "3"}, "{4.3،0.7} (بالضبط {(5 + √13)/2 ، (5 − √13)/2})"},
      {"quadratic", {"8", "-6", "1"}, "{0.5،0.2} (بالضبط {0.5 ، 0.25})"},
      {"quadratic", {"4", "-4", "1"}, "{0.5}"},
      {"quadratic", {"1", "0", "-8"}, "{2.8،-2.8} (بالضبط {2√2 ، −2√2})"},
      {"quadratic", {"1", "-5", "6"}, "{3،2}"},
      {"pair", {"3", "-2"}, "(3 ، −2)"},
      // 1e-17 stands in its box as the binary fraction nearest it: no exact answer is given.
      {"system", {"1e-17", "1", "1", "1", "1", "3"}, "{(2، 1)}"},
  };
  for (const auto& [command, boxes, answer] : cases) {
    SCOPED_TRACE(std::string(command) + " " + boxes[0] + " " + boxes[1]);
    EXPECT_EQ(ShortAnswer(Answered(command, boxes)), answer);
  }
}

// A graph of its own where the task asks for one; room sized to the worked solution, within
// bounds; short exercises two to a row.
TEST(ExerciseShape, FollowsWhatTheTaskAsks) {
  const struct {
    const char* command;
    std::vector<std::string> boxes;
    bool grid, halfWidth;
  } cases[] = {
      {"linear", {"2", "3", "7"}, false, true},
      {"linear2", {"2", "1", "6", "2"}, true, false},
      {"system", {"2", "1", "5", "1", "-1", "1"}, true, false},
      {"quadratic", {"1", "-5", "6"}, true, false},
      {"pair", {"3", "-2"}, true, true},
  };
  for (const auto& [command, boxes, grid, halfWidth] : cases) {
    SCOPED_TRACE(command);
    const AnsweredExercise answered = Answered(command, boxes);
    const ExerciseShape shape = ShapeOf(answered);
    EXPECT_EQ(shape.grid, grid);
    EXPECT_EQ(shape.halfWidth, halfWidth);
    const size_t worked = SolutionLines(answered.answer.solution).size();
    if (worked == 0) {
      EXPECT_EQ(shape.roomLines, 0);  // a point to plot: its grid is its room
    } else {
      EXPECT_GE(shape.roomLines, 3);
      EXPECT_LE(shape.roomLines, 7);
      EXPECT_LE(static_cast<size_t>(shape.roomLines), worked);
    }
  }
}

}  // namespace
}  // namespace zanbar::worksheet
