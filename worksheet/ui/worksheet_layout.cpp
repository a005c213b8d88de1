// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/worksheet_layout.h"

#include "entry/ui/qt_text.h"

namespace zanbar::worksheet::ui {
namespace {

using entry::ui::ToQt;

// Splits a worksheet's exercises into rows and builds the text of their cells, for the pupil's
// part, the short answers and the key. ExerciseRows walks the list once, asking PairsUp whether an
// exercise fits half the width; its rows hold indices into the worksheet, so they are valid only
// while that exercise list stays unchanged. The text functions take the number to show from the
// caller and keep no state.
bool PairsUp(const AnsweredExercise& answered, RowKind kind) {
  switch (kind) {
    case RowKind::Pupil:
      return ShapeOf(answered).halfWidth;
    case RowKind::Answers:
      return true;
    case RowKind::Key:  // a short solution, or a graph alone
      return !ShapeOf(answered).grid || answered.exercise.section->solveButton.empty();
  }
  return false;
}

std::string Joined(const std::vector<std::string>& lines, const std::string& between) {
  std::string joined;
  // The separator depends on the text so far, so empty lines at the start add none: "" then "a"
  // gives "a".
  for (const auto& line : lines) joined += (joined.empty() ? "" : between) + line;
  return joined;
}

}  // namespace

std::vector<ExerciseRow> ExerciseRows(const AnsweredWorksheet& worksheet, RowKind kind) {
  std::vector<ExerciseRow> rows;
  const auto& exercises = worksheet.exercises;
  for (int index = 0; index < static_cast<int>(exercises.size()); ++index) {
    const AnsweredExercise& answered = exercises[index];
    ExerciseRow row{answered.exercise.section, index, -1, PairsUp(answered, kind)};
    const int next = index + 1;
    // Only neighbours pair, so the order is kept: three half-width exercises of one section give
    // rows (0, 1) and (2, -1), the last still half width. Outside the answers a pair must share a
    // section, as a row names only one.
    if (row.halfWidth && next < static_cast<int>(exercises.size()) &&
        PairsUp(exercises[next], kind) &&
        (kind == RowKind::Answers || exercises[next].exercise.section == row.section)) {
      row.second = next;
      // Skips the partner, which the loop would otherwise place again.
      ++index;
    }
    rows.push_back(row);
  }
  return rows;
}

bool Mixed(const AnsweredWorksheet& worksheet) {
  // front() is reached only inside the loop, so an empty worksheet gives false.
  for (const auto& answered : worksheet.exercises)
    if (answered.exercise.section != worksheet.exercises.front().exercise.section) return true;
  return false;
}

std::string PupilTitle(const AnsweredExercise& answered, int number) {
  return ExerciseTitle(number) + std::string(answered.exercise.section->exercises().task);
}

QStringList EquationLines(const AnsweredExercise& answered) {
  QStringList lines;
  const WorksheetExercise& exercise = answered.exercise;
  for (const auto& line : exercise.section->exercises().textbook(exercise.boxes))
    lines << ToQt(line);
  return lines;
}

QStringList HeadLines(const AnsweredWorksheet& worksheet) {
  return {QString::fromUtf8(kSchoolAndDate), QString::fromUtf8(kNameAndClass),
          ToQt(MarkBox(static_cast<int>(worksheet.exercises.size())))};
}

QString AnswerText(const AnsweredExercise& answered, int number) {
  const WorksheetExercise& exercise = answered.exercise;
  const auto written = exercise.section->exercises().textbook(exercise.boxes);
  return ToQt(std::to_string(number) + ") " + Joined(written, "\n") +
              "\nالإجابة: " + ShortAnswer(answered));
}

std::string KeyHead(const AnsweredExercise& answered, int number) {
  const WorksheetExercise& exercise = answered.exercise;
  return ExerciseTitle(number) +
         Joined(exercise.section->exercises().textbook(exercise.boxes), " ، ");
}

QStringList KeyLines(const AnsweredExercise& answered) {
  QStringList lines;
  for (const auto& line : SolutionLines(answered.answer.solution)) lines << ToQt(line);
  for (const auto& message : answered.answer.messages) lines << ToQt(message);
  return lines;
}

}  // namespace zanbar::worksheet::ui
