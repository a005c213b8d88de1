// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "worksheet/core/answered_worksheet.h"

namespace zanbar::worksheet {

// The parts of a worksheet a teacher may print: the pupils' pages, a short list of answers,
// and the worked key. Each starts a page of its own, its pages numbered from 1.
struct WorksheetParts {
  bool pupil = true;
  bool answers = true;
  bool key = true;
};

// --part pupil|answers|key|all; none for another word.
std::optional<WorksheetParts> PartsNamed(std::string_view word);
inline constexpr char kPartWords[] = "pupil|answers|key|all";

// How an exercise stands on the pupils' page.
struct ExerciseShape {
  bool grid = false;       // a squared grid of its own, the sheet's ±7 units
  int roomLines = 0;       // lines to work on, sized to the section's worked solution
  bool halfWidth = false;  // short: two such exercises share a row
};
ExerciseShape ShapeOf(const AnsweredExercise& answered);

// What a part is called, at its top and in its pages' footers.
inline constexpr char kAnswersTitle[] = "قائمة الإجابات";
inline constexpr char kKeyTitle[] = "مفتاح الإجابة";

// The head's lines the teacher or the pupil fills in.
inline constexpr char kSchoolAndDate[] =
    "المدرسة: ................................        التاريخ: ......../......../............";
inline constexpr char kNameAndClass[] =
    "الاسم: ........................................        الفصل: ..............";
// "الدرجة: ...... من 10"
std::string MarkBox(int exercises);
// What the pupils are asked to do, under the head.
std::string Instructions(const AnsweredWorksheet& worksheet);

// "تمرين 3: " before the task.
std::string ExerciseTitle(int number);

// The exercise's answer as the list of answers gives it: the solution set ("{3 ، 2}"), or the
// one solution found ("(2 ، 2)"), or the pair plotted; where that is rounded, the exact answer
// beside it ("{0.33} (بالضبط {1/3})").
std::string ShortAnswer(const AnsweredExercise& answered);
// The same as the program shows it, without the exact answer.
std::string ShownAnswer(const AnsweredExercise& answered);

// The lines of a worked solution, without their CR LF, blank ones left out at the end.
std::vector<std::string> SolutionLines(std::string_view solution);

}  // namespace zanbar::worksheet
