// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_exercises.h"

#include <array>
#include <cmath>

#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/random.h"
#include "sections/common/core/textbook_notation.h"

namespace zanbar::sections::linear2 {
namespace {

// a·x + b·y = c through the point (x, y), and the x the pupil assumes.
struct Exercise {
  double a, b, x, y;
};

// The line crosses the y axis on the sheet, and the point and its projections lie on it
// whole; b is never 0, whose upright line the section answers with a message.
bool FitsTheSheet(const Exercise& line) {
  const double c = line.a * line.x + line.b * line.y;
  return line.b != 0 && std::abs(c / line.b) <= 7 && std::abs(line.x) <= 6 && std::abs(line.y) <= 6;
}

Exercise Basic(Random& random) {
  return {double(random.Between(1, 5)), double(random.Between(1, 5)), double(random.Between(-5, 5)),
          double(random.Between(-6, 6))};
}

// Whole coefficients and x; y has one decimal because b does not divide c − a·x.
Exercise Intermediate(Random& random) {
  constexpr std::array kTenthsDivisors = {2, 4, 5};
  const int b = random.OneOf(kTenthsDivisors);
  for (;;) {
    const int remainder = random.Between(-30, 30);
    if (remainder % b != 0 && (remainder * 10) % b == 0)
      return {double(random.Between(1, 5)), double(b), double(random.Between(-5, 5)),
              double(remainder) / b};
  }
}

// Halves of either sign; an a of 0 gives the level line y = c / b.
Exercise Advanced(Random& random) {
  return {random.Between(-6, 6) / 2.0, NonZeroHalves(random, -8, 8), double(random.Between(-5, 5)),
          random.Between(-12, 12) / 2.0};
}

double RightSide(const Exercise& line) { return line.a * line.x + line.b * line.y; }

// The advanced level shows a negative or a decimal in its boxes.
bool FitsWithNegativeOrDecimal(const Exercise& line) {
  const double boxes[] = {line.a, line.b, RightSide(line), line.x};
  return FitsTheSheet(line) && HasNegativeOrDecimal(boxes);
}

std::vector<std::string> Boxes(const Exercise& line) {
  return BoxTexts({line.a, line.b, RightSide(line), line.x});
}

constexpr ExerciseLevel kLevels[] = {
    BasicLevel(FirstSuited<Basic, FitsTheSheet, Boxes>),
    IntermediateLevel(FirstSuited<Intermediate, FitsTheSheet, Boxes>),
    AdvancedLevel(FirstSuited<Advanced, FitsWithNegativeOrDecimal, Boxes>)};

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
      .textbook = Shown};
  return set;
}

}  // namespace zanbar::sections::linear2
