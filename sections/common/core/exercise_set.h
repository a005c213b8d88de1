// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zanbar::sections {

class Random;

// One exercise: the box texts in the order of the section's boxes.
using ExerciseMaker = std::vector<std::string> (*)(Random& random);

// A maker that draws until `suits` keeps what `draw` made, then gives its box texts: the same
// draws for the same seed, however many are let go.
template <auto draw, auto suits, auto boxTexts>
std::vector<std::string> FirstSuited(Random& random) {
  for (;;) {
    const auto drawn = draw(random);
    if (suits(drawn)) return boxTexts(drawn);
  }
}

// What every exercise of a level has, so that the tests can hold each level's maker to it.
struct LevelTraits {
  bool wholeBoxes = false;            // every box a whole number
  bool wholeAnswers = false;          // every answer whole
  bool decimalAnswer = false;         // an answer with a decimal
  bool negativeOrDecimalBox = false;  // a negative or a decimal box
  // No negative number is written in the exercise: a minus only takes a term away, and the
  // right side and the assumed x are not below 0.
  bool noNegativeWritten = false;
  // Some exercises have no single answer (lines that never meet or coincide, no real root).
  bool specialCases = false;
};

// One level of a section's exercises: how hard they are, and so what kind of answer they have.
struct ExerciseLevel {
  int number = 0;         // as --level takes it
  std::string_view name;  // as the worksheet window and the worksheet's subtitle show it
  std::string_view kind;  // what its exercises are, in English, for --help
  std::string_view told;  // the same in Arabic, for the worksheet window
  // An exercise of the level's kind, which the section's handlers answer without a message;
  // every box and every answer has one decimal at most.
  ExerciseMaker make = nullptr;
  LevelTraits traits;
};

// The levels every section offers, each still without its maker: whole numbers with whole
// answers, then whole numbers with an answer of one decimal, both without a negative number
// written; then negatives, decimals of one place and the special cases.
inline constexpr ExerciseLevel kSharedLevels[] = {
    {.number = 1,
     .name = "أساسي",  // basic
     .kind = "whole numbers and whole answers without negatives",
     .told = "أعداد صحيحة وحلول صحيحة، بلا أعداد سالبة",
     .traits = {.wholeBoxes = true, .wholeAnswers = true, .noNegativeWritten = true}},
    {.number = 2,
     .name = "متوسط",  // intermediate
     .kind = "whole numbers with answers of one decimal without negatives",
     .told = "أعداد صحيحة وحلول برقم عشري واحد، بلا أعداد سالبة",
     .traits = {.wholeBoxes = true, .decimalAnswer = true, .noNegativeWritten = true}},
    {.number = 3,
     .name = "متقدم",  // advanced
     .kind = "negatives, decimals of one place and the special cases",
     .told = "أعداد سالبة وكسور عشرية برقم واحد، والحالات الخاصة",
     .traits = {.negativeOrDecimalBox = true, .specialCases = true}},
};

constexpr ExerciseLevel WithMaker(ExerciseLevel level, ExerciseMaker make) {
  level.make = make;
  return level;
}

// A section's row of a shared level names its maker.
constexpr ExerciseLevel BasicLevel(ExerciseMaker make) { return WithMaker(kSharedLevels[0], make); }
constexpr ExerciseLevel IntermediateLevel(ExerciseMaker make) {
  return WithMaker(kSharedLevels[1], make);
}
constexpr ExerciseLevel AdvancedLevel(ExerciseMaker make) {
  return WithMaker(kSharedLevels[2], make);
}

// What a section offers a worksheet. Each section's folder defines its own
// (<folder>/core/<folder>_exercises.cpp); the worksheet reads it from the section's row.
struct ExerciseSet {
  // What the pupil is asked to do with each exercise, in Arabic.
  std::string_view task;
  // Its levels, easiest first; the first is a worksheet's unless the teacher chooses another.
  std::span<const ExerciseLevel> levels;
  // The exercise's equations (or pair) as a textbook writes them, a line each
  // (sections/common/core/textbook_notation.h).
  std::vector<std::string> (*textbook)(std::span<const std::string> boxes) = nullptr;
  // The exact answer where the answer the section shows is rounded ("{1/3}" beside "{0.33}");
  // empty where that answer is exact or none can be written
  // (sections/common/core/exact_answer.h). Null where every answer shown is exact.
  std::string (*exactAnswer)(std::span<const std::string> boxes, std::string_view shown) = nullptr;
};

// The set's level of that number; null when it has none.
const ExerciseLevel* FindLevel(const ExerciseSet& set, int number);

}  // namespace zanbar::sections
