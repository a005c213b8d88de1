// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pair/core/pair_exercises.h"

#include <string>

#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/random.h"
#include "sections/pair/core/pair_preview.h"

namespace zanbar::sections::pair {
namespace {

// Points inside the grid's ±7, a square off its edge.
std::vector<std::string> Make(Level level, Random& random) {
  switch (level) {
    case Level::Basic:
      return BoxTexts({double(random.Between(-6, 6)), double(random.Between(-6, 6))});
    case Level::Intermediate:
      return BoxTexts({FractionalTenths(random, 0, 65), FractionalTenths(random, 0, 65)});
    case Level::Advanced:
      break;
  }
  // Both negative, or one negative beside a decimal.
  const double x = -FractionalTenths(random, 0, 65);
  const double y =
      random.OneIn(2) ? FractionalTenths(random, -65, 65) : double(random.Between(-6, 6));
  return random.OneIn(2) ? BoxTexts({x, y}) : BoxTexts({y, x});
}

// The preview starts with a line feed of its own, which a worksheet line does not want.
std::vector<std::string> Shown(std::span<const std::string> boxes) {
  std::string shown = Preview(boxes[0], boxes[1]);
  if (!shown.empty() && shown.front() == '\n') shown.erase(0, 1);
  return {shown};
}

}  // namespace

const ExerciseSet& Exercises() {
  static const ExerciseSet set{
      .task = "مثل الزوج المرتب على الشبكة البيانية:", .make = Make, .preview = Shown};
  return set;
}

}  // namespace zanbar::sections::pair
