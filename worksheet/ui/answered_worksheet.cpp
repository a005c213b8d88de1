// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/answered_worksheet.h"

#include "graph/ui/sheet_canvas.h"

namespace zanbar::worksheet::ui {

// Runs each exercise through its section on a fresh sheet, so nothing drawn for one shows in the
// next. Answers go into the worksheet in list order and refusals into the problem report, which
// the caller may have filled already; its lines are taken once the loop ends.
AnsweredWorksheet AnswerWorksheet(std::string subtitle,
                                  const std::vector<WorksheetExercise>& exercises,
                                  ProblemReport problems, const Progress& progress) {
  AnsweredWorksheet worksheet{std::move(subtitle), {}, {}};
  const int total = static_cast<int>(exercises.size());
  int number = 0;
  for (const auto& exercise : exercises) {
    ++number;
    graph::ui::SheetCanvas sheet;
    ExerciseAnswer answer = AnswerExercise(exercise, sheet);
    if (answer.refused) {
      // Numbers count refused exercises too: if the second of three is refused and has no list
      // line, its place is 2.
      const int place = exercise.listLine > 0 ? exercise.listLine : number;
      problems.Add(place, RefusalText(exercise, number, answer));
    } else {
      const bool drawn = !exercise.section->graphButton.empty();
      worksheet.exercises.push_back(
          {exercise, std::move(answer), drawn ? sheet.Image() : QImage()});
    }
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

}  // namespace zanbar::worksheet::ui
