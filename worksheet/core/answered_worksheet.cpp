// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/core/answered_worksheet.h"

namespace zanbar::worksheet {

// The exercises are answered one after another on the calling thread. Each either joins the sheet
// or adds one problem, and progress is told in both cases.
AnsweredWorksheet AnswerWorksheet(std::string subtitle,
                                  const std::vector<WorksheetExercise>& exercises,
                                  ProblemReport problems, const Progress& progress,
                                  const std::atomic<bool>* stop) {
  AnsweredWorksheet worksheet{kDefaultTitle, std::move(subtitle), {}, {}};
  const int total = static_cast<int>(exercises.size());
  int number = 0;
  for (const auto& exercise : exercises) {
    // The flag is read only between exercises, so one already begun is finished and told to
    // progress first.
    if (stop && stop->load()) break;
    ++number;
    // A new sheet each turn keeps one exercise's drawing from reaching the next.
    graph::UnseenSheet sheet;
    ExerciseAnswer answer = AnswerExercise(exercise, sheet);
    // A refusal from a list is placed by its line, so it sorts among the problems found while
    // reading.
    if (answer.refused)
      problems.Add(exercise.listLine > 0 ? exercise.listLine : number,
                   RefusalText(exercise, number, answer));
    else
      worksheet.exercises.push_back({exercise, std::move(answer)});
    if (progress) progress(number, total);
  }
  worksheet.problems = problems.Lines();
  return worksheet;
}

std::string MadeSubtitle(const sections::Section& section, const sections::ExerciseLevel& level,
                         std::uint64_t seed) {
  return std::string(section.menuCaption) + " - المستوى: " + std::string(level.name) +
         " - رقم الورقة: " + std::to_string(seed);
}

std::string MadeSubtitle(std::span<const sections::Section* const> sections, int level,
                         std::uint64_t seed) {
  // There must be at least one section, and the first must have this level: neither is checked
  // here.
  const sections::ExerciseLevel& first = *sections::FindLevel(sections.front()->exercises(), level);
  if (sections.size() == 1) return MadeSubtitle(*sections.front(), first, seed);
  return "تمارين من " + std::to_string(sections.size()) +
         " أقسام - المستوى: " + std::string(first.name) + " - رقم الورقة: " + std::to_string(seed);
}

}  // namespace zanbar::worksheet
