// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_exercises.h"

#include <array>
#include <cmath>

#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/random.h"
#include "sections/common/core/textbook_notation.h"

namespace zanbar::sections::system {
namespace {

struct Line {
  double a, b, c;
};
struct Pair {
  Line first, second;
};

Line Through(double a, double b, double x, double y) { return {a, b, a * x + b * y}; }

// The line crosses the y axis on the sheet (or stands upright on it), so it is drawn whole.
bool OnTheSheet(const Line& line) {
  if (line.a == 0 && line.b == 0) return false;
  return line.b == 0 ? std::abs(line.c / line.a) <= 7 : std::abs(line.c / line.b) <= 7;
}

bool Crossing(const Pair& pair) {
  return pair.first.a * pair.second.b != pair.second.a * pair.first.b;
}

// Whole coefficients through a whole point.
Pair Basic(Random& random) {
  const double x = random.Between(-5, 5), y = random.Between(-5, 5);
  return {Through(random.Between(-4, 4), random.Between(-4, 4), x, y),
          Through(random.Between(-4, 4), random.Between(-4, 4), x, y)};
}

// Whole coefficients through a point of halves, one of them at least not whole.
Pair Intermediate(Random& random) {
  const double x = random.Between(-10, 10) / 2.0, y = random.Between(-10, 10) / 2.0;
  if (IsWhole(x) && IsWhole(y)) return {};  // no lines: drawn again
  return {Through(random.Between(-4, 4), random.Between(-4, 4), x, y),
          Through(random.Between(-4, 4), random.Between(-4, 4), x, y)};
}

// The second line a multiple of the first: moved off it (parallel) or not (coincident).
Pair SameDirection(Random& random) {
  const Line first{double(NonZeroBetween(random, -4, 4)), double(NonZeroBetween(random, -4, 4)),
                   double(random.Between(-6, 6))};
  constexpr std::array kMultiples = {-2.0, -1.0, 0.5, 2.0, 3.0};
  const double multiple = random.OneOf(kMultiples);
  const double shift = random.OneIn(2) ? 0 : NonZeroBetween(random, -3, 3);
  return {first, {first.a * multiple, first.b * multiple, first.c * multiple + shift}};
}

// Halves of either sign through a point of halves.
Pair Advanced(Random& random) {
  if (random.OneIn(3)) return SameDirection(random);
  const double x = random.Between(-10, 10) / 2.0, y = random.Between(-10, 10) / 2.0;
  return {Through(random.Between(-8, 8) / 2.0, random.Between(-8, 8) / 2.0, x, y),
          Through(random.Between(-8, 8) / 2.0, random.Between(-8, 8) / 2.0, x, y)};
}

bool BothOnTheSheet(const Pair& pair) { return OnTheSheet(pair.first) && OnTheSheet(pair.second); }

bool CrossingOnTheSheet(const Pair& pair) { return BothOnTheSheet(pair) && Crossing(pair); }

// Lines that do not cross are the advanced level's special cases; it shows a negative or a
// decimal in its boxes.
bool OnTheSheetWithNegativeOrDecimal(const Pair& pair) {
  const auto [first, second] = pair;
  const double boxes[] = {first.a, first.b, first.c, second.a, second.b, second.c};
  return BothOnTheSheet(pair) && HasNegativeOrDecimal(boxes);
}

std::vector<std::string> Boxes(const Pair& pair) {
  const auto [first, second] = pair;
  return BoxTexts({first.a, first.b, first.c, second.a, second.b, second.c});
}

constexpr ExerciseLevel kLevels[] = {
    BasicLevel(FirstSuited<Basic, CrossingOnTheSheet, Boxes>),
    IntermediateLevel(FirstSuited<Intermediate, CrossingOnTheSheet, Boxes>),
    AdvancedLevel(FirstSuited<Advanced, OnTheSheetWithNegativeOrDecimal, Boxes>)};

std::vector<std::string> Shown(std::span<const std::string> boxes) {
  const Term first[] = {{boxes[0], "س"}, {boxes[1], "ص"}};
  const Term second[] = {{boxes[3], "س"}, {boxes[4], "ص"}};
  return {TextbookEquation(first, boxes[2]), TextbookEquation(second, boxes[5])};
}

}  // namespace

const ExerciseSet& Exercises() {
  static const ExerciseSet set{
      .task = "أوجد مجموعة حل المعادلتين جبريا وبيانيا:", .levels = kLevels, .textbook = Shown};
  return set;
}

}  // namespace zanbar::sections::system
