// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <string>
#include <vector>

#include "worksheet/core/worksheet_sheet.h"

namespace zanbar::worksheet::ui {

// What the worksheet's PDF pages and its OpenDocument text share: the font, the sizes, and
// the texts of each cell.

// Named as installed, for the word processor as for the PDF.
inline constexpr char kDocumentFont[] = "Noto Sans Arabic";

inline constexpr double kTitlePoints = 18, kHeadingPoints = 14, kBodyPoints = 11.5,
                        kTaskPoints = 11.5, kEquationPoints = 15, kSmallPoints = 10,
                        kKeyPoints = 9.5;

// A line's height, in the size of its text: the Arabic face's own spacing leaves room for marks
// far above and below the letters, twice the height of the text.
inline constexpr double kLineStep = 1.45, kKeyLineStep = 1.3;

// Millimetres: the width inside the margins, the space between cells and between rows.
inline constexpr double kContentWidth = 180, kCellGap = 5, kRowGap = 4;
inline constexpr double kRoomPitch = 7.5;  // between the lines to work on
// The pupil's grid: the units -7 to 7 and half a unit round them, 4 mm a unit.
inline constexpr int kPupilGridLastUnit = 7;
inline constexpr double kPupilGridUnits = 2 * kPupilGridLastUnit + 1;
inline constexpr double kPupilGridMm = kPupilGridUnits * 4;
inline constexpr double kKeyGraphMm = 62, kAnswerGraphMm = 36;

// The rows of a part: one exercise, or two short ones side by side (the first on the right).
struct ExerciseRow {
  const sections::Section* section = nullptr;
  int first = 0;           // the exercise's index in the worksheet
  int second = -1;         // the one beside it; -1 for none
  bool halfWidth = false;  // takes half the width, beside another or alone
};
enum class RowKind { Pupil, Answers, Key };
std::vector<ExerciseRow> ExerciseRows(const AnsweredWorksheet& worksheet, RowKind kind);
// Whether the section changes between the rows: headings name them.
bool Mixed(const AnsweredWorksheet& worksheet);

// "تمرين 3: " and the section's task.
std::string PupilTitle(const AnsweredExercise& answered, int number);
// The equations as a textbook writes them, a line each.
QStringList EquationLines(const AnsweredExercise& answered);
// The head's lines: school and date, name and class, the mark.
QStringList HeadLines(const AnsweredWorksheet& worksheet);
// "3) س² − 5س + 6 = 0" and "الإجابة: {3 ، 2}", a line each.
QString AnswerText(const AnsweredExercise& answered, int number);
// "تمرين 3: س² − 5س + 6 = 0".
std::string KeyHead(const AnsweredExercise& answered, int number);
// The worked solution's lines, then what the handlers said.
QStringList KeyLines(const AnsweredExercise& answered);

}  // namespace zanbar::worksheet::ui
