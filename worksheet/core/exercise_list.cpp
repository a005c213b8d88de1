// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/core/exercise_list.h"

#include "sections/section_table.h"

namespace zanbar::worksheet {
namespace {

// Parses a teacher's text line by line into exercises and problems. ReadExerciseList cuts and
// numbers the lines, and ReadLine strips the comment, splits the rest into words and adds to one
// of the two lists, or to neither for a blank line. A bad line does not stop the reading, so one
// pass reports them all.
std::string_view WithoutComment(std::string_view line) { return line.substr(0, line.find('#')); }

// Words are parted by spaces and tabs; a carriage return ends a line written on Windows.
std::vector<std::string> Words(std::string_view line) {
  constexpr std::string_view kSpaces = " \t\r\v\f";
  std::vector<std::string> words;
  size_t start = line.find_first_not_of(kSpaces);
  while (start != std::string_view::npos) {
    // For the last word end is npos: substr then takes the rest, and the next search from npos
    // finds nothing, which ends the loop.
    const size_t end = line.find_first_of(kSpaces, start);
    words.emplace_back(line.substr(start, end - start));
    start = line.find_first_not_of(kSpaces, end);
  }
  return words;
}

// The exercise on one line; a message when the line says none.
void ReadLine(std::string_view line, int number, ExerciseList& list) {
  std::vector<std::string> words = Words(WithoutComment(line));
  if (words.empty()) return;
  const sections::Section* section = sections::FindSection(words.front());
  // A section that exists but offers no exercises is reported just like an unknown name.
  if (!section || !section->exercises) {
    list.problems.push_back(OnLine(number, "لا يوجد قسم باسم \"" + words.front() + "\""));
    return;
  }
  // With the name gone, the words match the section's boxes one to one. "quadratic 1 -5 6" leaves
  // three, so the section must have three boxes. Only their number is checked here, not whether
  // they are numbers.
  words.erase(words.begin());
  if (words.size() != section->boxes.size()) {
    list.problems.push_back(OnLine(number, "القسم " + std::string(section->command) + " يحتاج " +
                                               std::to_string(section->boxes.size()) +
                                               " أعداد بعد اسمه (" +
                                               std::string(section->valueNames) + ")"));
    return;
  }
  list.exercises.push_back({section, std::move(words), number});
}

}  // namespace

std::string OnLine(int line, std::string_view message) {
  return "السطر " + std::to_string(line) + ": " + std::string(message);
}

ExerciseList ReadExerciseList(std::string_view text) {
  ExerciseList list;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    ReadLine(text.substr(0, end), ++number, list);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return list;
}

}  // namespace zanbar::worksheet
