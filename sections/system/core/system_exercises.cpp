// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_exercises.h"

#include <array>
#include <cmath>

#include "sections/common/core/exact_answer.h"
#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/random.h"
#include "sections/common/core/textbook_notation.h"

namespace zanbar::sections::system {
namespace {

// Both lines counted exactly.
struct Line {
  Fortieths a, b, c;
};
struct Pair {
  Line first, second;
  bool exact = true;  // every box has one decimal at most
};

Line Through(Fortieths a, Fortieths b, Fortieths x, Fortieths y, bool& exact) {
  const Fortieths c = Times(a, x) + Times(b, y);
  exact = exact && TimesExact(a, x) && TimesExact(b, y) && InTenths(c);
  return {a, b, c};
}

Pair ThroughPoint(Fortieths x, Fortieths y, const Fortieths (&coefficients)[4]) {
  Pair pair;
  pair.first = Through(coefficients[0], coefficients[1], x, y, pair.exact);
  pair.second = Through(coefficients[2], coefficients[3], x, y, pair.exact);
  return pair;
}

// The line crosses the y axis on the sheet (or stands upright on it), so it is drawn whole.
bool OnTheSheet(const Line& line) {
  if (line.a == 0 && line.b == 0) return false;
  const double c = ValueOf(line.c);
  return line.b == 0 ? std::abs(c / ValueOf(line.a)) <= 7 : std::abs(c / ValueOf(line.b)) <= 7;
}

bool Crossing(const Pair& pair) {
  return pair.first.a * pair.second.b != pair.second.a * pair.first.b;
}

// A line written without a negative number: its first term is not taken away, nor is its
// right side below 0.
bool WrittenWithoutNegatives(const Line& line) {
  const Fortieths first = line.a != 0 ? line.a : line.b;
  return first > 0 && line.c >= 0;
}

Fortieths WholeCoefficient(Random& random) { return Whole(random.Between(-4, 4)); }

// Whole coefficients through a whole point, neither below 0.
Pair Basic(Random& random) {
  const Fortieths x = Whole(random.Between(0, 5)), y = Whole(random.Between(0, 5));
  return ThroughPoint(x, y,
                      {WholeCoefficient(random), WholeCoefficient(random), WholeCoefficient(random),
                       WholeCoefficient(random)});
}

// Whole coefficients through a point of halves, neither below 0, one of them at least not
// whole.
Pair Intermediate(Random& random) {
  const int x = random.Between(0, 10), y = random.Between(0, 10);
  if (x % 2 == 0 && y % 2 == 0) return {.exact = false};  // drawn again
  return ThroughPoint(Halves(x), Halves(y),
                      {WholeCoefficient(random), WholeCoefficient(random), WholeCoefficient(random),
                       WholeCoefficient(random)});
}

// The second line a multiple of the first: moved off it (parallel) or not (coincident).
Pair SameDirection(Random& random) {
  const Line first{Whole(NonZeroBetween(random, -4, 4)), Whole(NonZeroBetween(random, -4, 4)),
                   Whole(random.Between(-6, 6))};
  constexpr std::array kMultipleHalves = {-4, -2, 1, 4, 6};
  const Fortieths multiple = Halves(random.OneOf(kMultipleHalves));
  const Fortieths shift = random.OneIn(2) ? 0 : Whole(NonZeroBetween(random, -3, 3));
  return {first,
          {Times(first.a, multiple), Times(first.b, multiple), Times(first.c, multiple) + shift}};
}

Fortieths HalvesCoefficient(Random& random) { return Halves(random.Between(-8, 8)); }

// Halves of either sign through a point of halves.
Pair Advanced(Random& random) {
  if (random.OneIn(3)) return SameDirection(random);
  const Fortieths x = Halves(random.Between(-10, 10)), y = Halves(random.Between(-10, 10));
  return ThroughPoint(x, y,
                      {HalvesCoefficient(random), HalvesCoefficient(random),
                       HalvesCoefficient(random), HalvesCoefficient(random)});
}

bool BothOnTheSheet(const Pair& pair) {
  return pair.exact && OnTheSheet(pair.first) && OnTheSheet(pair.second);
}

// Levels 1 and 2: lines that cross, written without a negative number.
bool CrossingWithoutNegatives(const Pair& pair) {
  return BothOnTheSheet(pair) && Crossing(pair) && WrittenWithoutNegatives(pair.first) &&
         WrittenWithoutNegatives(pair.second);
}

// Level 2: its right sides whole too, though the point is not.
bool WholeCrossingWithoutNegatives(const Pair& pair) {
  return CrossingWithoutNegatives(pair) && pair.first.c % kFortieths == 0 &&
         pair.second.c % kFortieths == 0;
}

// Lines that do not cross are the advanced level's special cases; it shows a negative or a
// decimal in its boxes.
bool OnTheSheetWithNegativeOrDecimal(const Pair& pair) {
  const auto [first, second, exact] = pair;
  const double boxes[] = {ValueOf(first.a),  ValueOf(first.b),  ValueOf(first.c),
                          ValueOf(second.a), ValueOf(second.b), ValueOf(second.c)};
  return BothOnTheSheet(pair) && HasNegativeOrDecimal(boxes);
}

std::vector<std::string> Boxes(const Pair& pair) {
  const auto [first, second, exact] = pair;
  return ExactBoxTexts({first.a, first.b, first.c, second.a, second.b, second.c});
}

constexpr ExerciseLevel kLevels[] = {
    BasicLevel(FirstSuited<Basic, CrossingWithoutNegatives, Boxes>),
    IntermediateLevel(FirstSuited<Intermediate, WholeCrossingWithoutNegatives, Boxes>),
    AdvancedLevel(FirstSuited<Advanced, OnTheSheetWithNegativeOrDecimal, Boxes>)};

// The meeting point of lines that cross.
std::string Exact(std::span<const std::string> boxes, std::string_view shown) {
  const auto values = ExactBoxes(boxes.first(6));
  if (!values) return {};
  const auto& v = *values;
  const check::Rational determinant = v[0] * v[4] - v[3] * v[1];
  if (determinant == 0) return {};
  const check::Rational x = (v[2] * v[4] - v[5] * v[1]) / determinant;
  const check::Rational y = (v[0] * v[5] - v[3] * v[2]) / determinant;
  return ShownExactly(shown, {x, y}) ? std::string() : ExactPairSet(x, y);
}

std::vector<std::string> Shown(std::span<const std::string> boxes) {
  const Term first[] = {{boxes[0], "س"}, {boxes[1], "ص"}};
  const Term second[] = {{boxes[3], "س"}, {boxes[4], "ص"}};
  return {TextbookEquation(first, boxes[2]), TextbookEquation(second, boxes[5])};
}

}  // namespace

const ExerciseSet& Exercises() {
  static const ExerciseSet set{.task = "أوجد مجموعة حل المعادلتين جبريا وبيانيا:",
                               .levels = kLevels,
                               .textbook = Shown,
                               .exactAnswer = Exact};
  return set;
}

}  // namespace zanbar::sections::system
