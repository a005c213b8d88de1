// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_exercises.h"

#include <array>

#include "sections/linear/core/linear_preview.h"
#include "worksheet/core/exercise_numbers.h"
#include "worksheet/core/random.h"

namespace zanbar::sections::linear {
namespace {

using worksheet::Level;
using worksheet::Random;

// a·x + b = c from its root: whole numbers throughout.
std::vector<std::string> Basic(Random& random) {
  const int a = random.Between(1, 9), b = random.Between(-15, 15), root = random.Between(-9, 9);
  return worksheet::BoxTexts({double(a), double(b), double(a * root + b)});
}

// Whole coefficients whose root has one decimal: 2س+(3)=8 gives 2.5.
std::vector<std::string> Intermediate(Random& random) {
  for (;;) {
    const int a = random.Between(2, 10), shifted = random.Between(-40, 40);
    if (shifted % a == 0 || (shifted * 10) % a != 0) continue;
    const int b = random.Between(-15, 15);
    return worksheet::BoxTexts({double(a), double(b), double(shifted + b)});
  }
}

// A coefficient of halves, either sign, a b of tenths, a root of halves.
std::vector<std::string> Advanced(Random& random) {
  const double a = worksheet::NonZeroHalves(random, -9, 9);
  const double b = worksheet::FractionalTenths(random, -99, 99);
  const double root = random.Between(-16, 16) / 2.0;
  return worksheet::BoxTexts({a, b, a * root + b});
}

std::vector<std::string> Make(Level level, Random& random) {
  switch (level) {
    case Level::Basic:
      return Basic(random);
    case Level::Intermediate:
      return Intermediate(random);
    case Level::Advanced:
      break;
  }
  return Advanced(random);
}

std::vector<std::string> Shown(std::span<const std::string> boxes) {
  return {Preview(boxes[0], boxes[1], boxes[2])};
}

}  // namespace

const worksheet::ExerciseSet& Exercises() {
  static const worksheet::ExerciseSet set{
      .task = "أوجد مجموعة حل المعادلة:", .make = Make, .preview = Shown};
  return set;
}

}  // namespace zanbar::sections::linear
