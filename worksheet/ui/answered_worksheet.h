// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "worksheet/core/exercise_answer.h"
#include "worksheet/core/problem_report.h"
#include "worksheet/core/worksheet_exercise.h"

namespace zanbar::worksheet::ui {

// An exercise with the program's answer to it, and the sheet as its graph left it (null for a
// section without a graph).
struct AnsweredExercise {
  WorksheetExercise exercise;
  ExerciseAnswer answer;
  QImage graph;
};

// Everything a worksheet document shows.
struct AnsweredWorksheet {
  std::string subtitle;  // under the title: the section and level, or the list's name
  std::vector<AnsweredExercise> exercises;
  // Exercises left out, a message each naming its line or number, in their order; past the
  // first few, a line that counts the rest.
  std::vector<std::string> problems;
};

// Called after each exercise with how many are answered of how many.
using Progress = std::function<void(int answered, int total)>;

// Answers every exercise; one the section refuses is left out and its problem added, at its
// place, to those already found (reading a list, say).
AnsweredWorksheet AnswerWorksheet(std::string subtitle,
                                  const std::vector<WorksheetExercise>& exercises,
                                  ProblemReport problems, const Progress& progress = {});

// The subtitle of made exercises: the section's heading, the level and the seed that makes the
// same worksheet again.
std::string MadeSubtitle(const sections::Section& section, const sections::ExerciseLevel& level,
                         std::uint64_t seed);

}  // namespace zanbar::worksheet::ui
