// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_exercises.h"

#include <array>

#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/random.h"
#include "sections/common/core/textbook_notation.h"

namespace zanbar::sections::linear {
namespace {

// a·x + b = c from its root: whole numbers throughout.
std::vector<std::string> Basic(Random& random) {
  const int a = random.Between(1, 9), b = random.Between(-15, 15), root = random.Between(-9, 9);
  return BoxTexts({double(a), double(b), double(a * root + b)});
}

// Whole coefficients whose root has one decimal: 2س+(3)=8 gives 2.5.
std::vector<std::string> Intermediate(Random& random) {
  for (;;) {
    const int a = random.Between(2, 10), shifted = random.Between(-40, 40);
    if (shifted % a == 0 || (shifted * 10) % a != 0) continue;
    const int b = random.Between(-15, 15);
    return BoxTexts({double(a), double(b), double(shifted + b)});
  }
}

// A coefficient of halves, either sign, a b of tenths, a root of halves.
std::vector<std::string> Advanced(Random& random) {
  const double a = NonZeroHalves(random, -9, 9);
  const double b = FractionalTenths(random, -99, 99);
  const double root = random.Between(-16, 16) / 2.0;
  return BoxTexts({a, b, a * root + b});
}

constexpr ExerciseLevel kLevels[] = {BasicLevel(Basic), IntermediateLevel(Intermediate),
                                     AdvancedLevel(Advanced)};

std::vector<std::string> Shown(std::span<const std::string> boxes) {
  const Term left[] = {{boxes[0], "س"}, {boxes[1], ""}};
  return {TextbookEquation(left, boxes[2])};
}

}  // namespace

const ExerciseSet& Exercises() {
  static const ExerciseSet set{
      .task = "أوجد مجموعة حل المعادلة:", .levels = kLevels, .textbook = Shown};
  return set;
}

}  // namespace zanbar::sections::linear
