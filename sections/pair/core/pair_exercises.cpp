// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pair/core/pair_exercises.h"

#include <string>

#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/random.h"
#include "sections/common/core/textbook_notation.h"

namespace zanbar::sections::pair {
namespace {

// Points on the grid's crossings, its whole units -7 to 7.
std::vector<std::string> Basic(Random& random) {
  return ExactBoxTexts({Whole(random.Between(-7, 7)), Whole(random.Between(-7, 7))});
}

// One coordinate a half, the other whole: the point lies on a grid line, halfway between two
// crossings.
std::vector<std::string> Intermediate(Random& random) {
  int halves = 0;
  while (halves % 2 == 0) halves = random.Between(-13, 13);
  const Fortieths half = Halves(halves), whole = Whole(random.Between(-7, 7));
  return random.OneIn(2) ? ExactBoxTexts({half, whole}) : ExactBoxTexts({whole, half});
}

// Both negative, or one negative beside a decimal: tenths, read between the grid's lines.
std::vector<std::string> Advanced(Random& random) {
  const double x = -FractionalTenths(random, 0, 65);
  const double y =
      random.OneIn(2) ? FractionalTenths(random, -65, 65) : double(random.Between(-6, 6));
  return random.OneIn(2) ? BoxTexts({x, y}) : BoxTexts({y, x});
}

// The grid has whole units: the first two levels put their points on its lines.
constexpr ExerciseLevel kLevels[] = {
    {.number = 1,
     .name = kSharedLevels[0].name,
     .kind = "whole coordinates on the grid's crossings",
     .told = "إحداثيات صحيحة على تقاطعات خطوط الشبكة",
     .make = Basic,
     .traits = {.wholeBoxes = true, .wholeAnswers = true}},
    {.number = 2,
     .name = kSharedLevels[1].name,
     .kind = "a half and a whole coordinate on a grid line",
     .told = "إحداثي فيه نصف وآخر صحيح، على أحد خطوط الشبكة",
     .make = Intermediate,
     .traits = {.decimalAnswer = true}},
    {.number = 3,
     .name = kSharedLevels[2].name,
     .kind = "negatives and tenths between the grid's lines",
     .told = "أعداد سالبة وأعشار بين خطوط الشبكة",
     .make = Advanced,
     .traits = {.negativeOrDecimalBox = true}},
};

std::vector<std::string> Shown(std::span<const std::string> boxes) {
  return {TextbookPair(boxes[0], boxes[1])};
}

}  // namespace

const ExerciseSet& Exercises() {
  static const ExerciseSet set{
      .task = "مثل الزوج المرتب على الشبكة البيانية:", .levels = kLevels, .textbook = Shown};
  return set;
}

}  // namespace zanbar::sections::pair
