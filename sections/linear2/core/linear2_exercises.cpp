// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_exercises.h"

#include <array>
#include <cmath>
#include <tuple>

#include "sections/common/core/exact_answer.h"
#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/random.h"
#include "sections/common/core/textbook_notation.h"

namespace zanbar::sections::linear2 {
namespace {

// a·x + b·y = c through the point (x, y), and the x the pupil assumes; counted exactly.
struct Exercise {
  Fortieths a, b, x, y;
};

Fortieths RightSide(const Exercise& line) { return Times(line.a, line.x) + Times(line.b, line.y); }

// Every number exact with one decimal at most; the line crosses the y axis on the sheet, and
// the point and its projections lie on it whole; b is never 0, whose upright line the section
// answers with a message, nor a, whose level line would not need the x the pupil is given.
bool FitsTheSheet(const Exercise& line) {
  if (line.a == 0 || line.b == 0) return false;
  if (!TimesExact(line.a, line.x) || !TimesExact(line.b, line.y) || !InTenths(RightSide(line)))
    return false;
  return std::abs(ValueOf(RightSide(line)) / ValueOf(line.b)) <= 7 &&
         std::abs(ValueOf(line.x)) <= 6 && std::abs(ValueOf(line.y)) <= 6;
}

// Whole numbers, none below 0.
Exercise Basic(Random& random) {
  return {Whole(random.Between(1, 5)), Whole(random.Between(1, 5)), Whole(random.Between(0, 5)),
          Whole(random.Between(0, 6))};
}

// Whole coefficients and x, none below 0; y has one decimal because b does not divide c − a·x.
Exercise Intermediate(Random& random) {
  constexpr std::array kTenthsDivisors = {2, 4, 5};
  const int b = random.OneOf(kTenthsDivisors);
  const int remainder = random.Between(1, 30);
  if (remainder % b == 0 || (remainder * 10) % b != 0) return {};  // drawn again
  return {Whole(random.Between(1, 5)), Whole(b), Whole(random.Between(0, 5)), Whole(remainder) / b};
}

// Halves of either sign.
Exercise Advanced(Random& random) {
  return {Halves(NonZeroBetween(random, -6, 6)), Halves(NonZeroBetween(random, -8, 8)),
          Whole(random.Between(-5, 5)), Halves(random.Between(-12, 12))};
}

// Levels 1 and 2 write no negative number.
bool FitsWithoutNegatives(const Exercise& line) {
  return FitsTheSheet(line) && RightSide(line) >= 0;
}

// The advanced level shows a negative or a decimal in its boxes.
bool FitsWithNegativeOrDecimal(const Exercise& line) {
  const double boxes[] = {ValueOf(line.a), ValueOf(line.b), ValueOf(RightSide(line)),
                          ValueOf(line.x)};
  return FitsTheSheet(line) && HasNegativeOrDecimal(boxes);
}

std::vector<std::string> Boxes(const Exercise& line) {
  return ExactBoxTexts({line.a, line.b, RightSide(line), line.x});
}

constexpr ExerciseLevel kLevels[] = {
    BasicLevel(FirstSuited<Basic, FitsWithoutNegatives, Boxes>),
    IntermediateLevel(FirstSuited<Intermediate, FitsWithoutNegatives, Boxes>),
    AdvancedLevel(FirstSuited<Advanced, FitsWithNegativeOrDecimal, Boxes>)};

// The one solution found from the assumed x.
std::string Exact(std::span<const std::string> boxes, std::string_view shown) {
  const auto values = ExactBoxes(boxes.first(4));
  if (!values || (*values)[1] == 0) return {};
  const auto& [a, b, c, x] = std::tie((*values)[0], (*values)[1], (*values)[2], (*values)[3]);
  const check::Rational y = (c - a * x) / b;
  return ShownExactly(shown, {x, y}) ? std::string() : ExactPair(x, y);
}

// The equation, then the x the pupil assumes.
std::vector<std::string> Shown(std::span<const std::string> boxes) {
  const Term left[] = {{boxes[0], "س"}, {boxes[1], "ص"}};
  return {TextbookEquation(left, boxes[2]), "بفرض أن س = " + TextbookNumber(boxes[3])};
}

}  // namespace

const ExerciseSet& Exercises() {
  static const ExerciseSet set{
      .task = "أوجد أحد حلول المعادلة بفرض قيمة س المعطاة، ثم مثلها بيانيا:",
      .levels = kLevels,
      .textbook = Shown,
      .exactAnswer = Exact};
  return set;
}

}  // namespace zanbar::sections::linear2
