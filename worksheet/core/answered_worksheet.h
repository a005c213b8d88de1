// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "worksheet/core/exercise_answer.h"
#include "worksheet/core/problem_report.h"
#include "worksheet/core/worksheet_exercise.h"

namespace zanbar::worksheet {

// An exercise with the program's answer to it. Its graph is not kept: it is drawn again where
// a page shows it, so a worksheet's memory does not grow with its graphs.
struct AnsweredExercise {
  WorksheetExercise exercise;
  ExerciseAnswer answer;
};

// Everything a worksheet document shows.
struct AnsweredWorksheet {
  std::string title;     // the sheet's heading: "ورقة عمل", or a list's title
  std::string subtitle;  // under the title: the section and level, or the list's name
  std::vector<AnsweredExercise> exercises;
  // Exercises left out, a message each naming its line or number, in their order; past the
  // first few, a line that counts the rest.
  std::vector<std::string> problems;
};

inline constexpr char kDefaultTitle[] = "ورقة عمل";

// Called after each exercise with how many are answered of how many.
using Progress = std::function<void(int answered, int total)>;

// Answers every exercise; one the section refuses is left out and its problem added, at its
// place, to those already found (reading a list, say). Stops early, with what it answered,
// once `stop` is set.
AnsweredWorksheet AnswerWorksheet(std::string subtitle,
                                  const std::vector<WorksheetExercise>& exercises,
                                  ProblemReport problems, const Progress& progress = {},
                                  const std::atomic<bool>* stop = nullptr);

// The subtitle of made exercises: the section's heading, the level and the seed that makes the
// same worksheet again.
std::string MadeSubtitle(const sections::Section& section, const sections::ExerciseLevel& level,
                         std::uint64_t seed);
// Of several sections: how many, the level and the seed.
std::string MadeSubtitle(std::span<const sections::Section* const> sections, int level,
                         std::uint64_t seed);

}  // namespace zanbar::worksheet
