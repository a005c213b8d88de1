// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pair/core/pair_exercises.h"

#include <string>

#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/random.h"
#include "sections/common/core/textbook_notation.h"

namespace zanbar::sections::pair {
namespace {

// Points inside the grid's ±7, a square off its edge.
std::vector<std::string> Basic(Random& random) {
  return BoxTexts({double(random.Between(-6, 6)), double(random.Between(-6, 6))});
}

std::vector<std::string> Intermediate(Random& random) {
  return BoxTexts({FractionalTenths(random, 0, 65), FractionalTenths(random, 0, 65)});
}

// Both negative, or one negative beside a decimal.
std::vector<std::string> Advanced(Random& random) {
  const double x = -FractionalTenths(random, 0, 65);
  const double y =
      random.OneIn(2) ? FractionalTenths(random, -65, 65) : double(random.Between(-6, 6));
  return random.OneIn(2) ? BoxTexts({x, y}) : BoxTexts({y, x});
}

constexpr ExerciseLevel kLevels[] = {BasicLevel(Basic), IntermediateLevel(Intermediate),
                                     AdvancedLevel(Advanced)};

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
