// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/core/worksheet_sheet.h"

#include <algorithm>
#include <regex>

#include "output/core/solution_lines.h"
#include "sections/common/core/textbook_notation.h"

namespace zanbar::worksheet {
namespace {

// The pupil writes fewer lines than the program's worked text; a short one still has room.
constexpr int kFewestRoomLines = 3, kMostRoomLines = 7;
constexpr size_t kLongestExactAnswer = 64;  // bytes

// Runs of spaces, as the worked texts line their numbers up, become one.
std::string OneSpaced(std::string text) {
  text = std::regex_replace(text, std::regex(" {2,}"), " ");
  const size_t start = text.find_first_not_of(' ');
  const size_t end = text.find_last_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

// A double root is one answer: "{3.5،3.5}" is "{3.5}".
std::string WithoutRepeatedRoot(const std::string& set) {
  constexpr std::string_view kComma = "،";
  const size_t comma = set.find(kComma);
  if (set.size() < 2 || set.front() != '{' || set.back() != '}' || comma == std::string::npos)
    return set;
  const std::string first = set.substr(1, comma - 1);
  const std::string second =
      set.substr(comma + kComma.size(), set.size() - 1 - comma - kComma.size());
  return first == second ? "{" + first + "}" : set;
}

}  // namespace

std::optional<WorksheetParts> PartsNamed(std::string_view word) {
  if (word == "all") return WorksheetParts{};
  if (word == "pupil") return WorksheetParts{true, false, false};
  if (word == "answers") return WorksheetParts{false, true, false};
  if (word == "key") return WorksheetParts{false, false, true};
  return std::nullopt;
}

std::vector<std::string> SolutionLines(std::string_view solution) {
  std::vector<std::string> lines;
  std::string text = output::LineFeedText(solution);
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  while (!lines.empty() && OneSpaced(lines.back()).empty()) lines.pop_back();
  return lines;
}

ExerciseShape ShapeOf(const AnsweredExercise& answered) {
  const sections::Section& section = *answered.exercise.section;
  ExerciseShape shape;
  shape.grid = !section.graphButton.empty();
  if (!section.solveButton.empty()) {
    const int worked = static_cast<int>(SolutionLines(answered.answer.solution).size());
    shape.roomLines = std::clamp((worked + 1) / 2, kFewestRoomLines, kMostRoomLines);
  }
  // An equation to solve on a few lines, or a point to plot, leaves half the row free.
  shape.halfWidth = !shape.grid || section.solveButton.empty();
  return shape;
}

std::string MarkBox(int exercises) { return "الدرجة: ........ من " + std::to_string(exercises); }

std::string Instructions(const AnsweredWorksheet& worksheet) {
  const bool graphs =
      std::any_of(worksheet.exercises.begin(), worksheet.exercises.end(),
                  [](const AnsweredExercise& answered) { return ShapeOf(answered).grid; });
  return graphs ? "اقرأ كل تمرين جيدا، واكتب خطوات الحل في المكان المخصص له، وارسم على "
                  "الشبكة التي بجانبه."
                : "اقرأ كل تمرين جيدا، واكتب خطوات الحل في المكان المخصص له.";
}

std::string ExerciseTitle(int number) { return "تمرين " + std::to_string(number) + ": "; }

std::string ShortAnswer(const AnsweredExercise& answered) {
  std::string shown = ShownAnswer(answered);
  const sections::ExerciseSet& set = answered.exercise.section->exercises();
  const std::string exact = set.exactAnswer ? set.exactAnswer(answered.exercise.boxes, shown) : "";
  // Numbers far from a school's (1e-17) are read as the binary fractions they are stored in:
  // their exact answer is no help to anyone.
  if (exact.empty() || exact.size() > kLongestExactAnswer) return shown;
  return shown + " (بالضبط " + exact + ")";
}

std::string ShownAnswer(const AnsweredExercise& answered) {
  const auto& [exercise, answer] = answered;
  if (!answer.graphResult.empty()) return WithoutRepeatedRoot(OneSpaced(answer.graphResult));
  const std::vector<std::string> lines = SolutionLines(answer.solution);
  if (lines.empty()) {
    const std::vector<std::string> written = exercise.section->exercises().textbook(exercise.boxes);
    return written.empty() ? std::string() : written.front();
  }
  // The set on the last line, or the one solution found.
  std::string last = OneSpaced(lines.back());
  const size_t brace = last.find('{');
  if (brace == std::string::npos) return last;
  return WithoutRepeatedRoot(last.substr(brace));
}

}  // namespace zanbar::worksheet
