// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_exercises.h"

#include <cmath>

#include "sections/common/core/exact_answer.h"
#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/random.h"
#include "sections/common/core/textbook_notation.h"

namespace zanbar::sections::linear {
namespace {

// a·x + b = c, counted exactly.
struct Equation {
  Fortieths a, b, root;
};

Fortieths RightSide(const Equation& equation) {
  return Times(equation.a, equation.root) + equation.b;
}

// Whole numbers and a whole root, none of them below 0 but b, which is taken away.
Equation Basic(Random& random) {
  return {Whole(random.Between(1, 9)), Whole(random.Between(-15, 20)),
          Whole(random.Between(0, 12))};
}

// Whole coefficients whose root above 0 has one decimal: 2س + 3 = 8 gives 2.5.
Equation Intermediate(Random& random) {
  const int a = random.Between(2, 10), shifted = random.Between(1, 40);
  if (shifted % a == 0 || (shifted * 10) % a != 0) return {};  // drawn again
  return {Whole(a), Whole(random.Between(-15, 20)), Whole(shifted) / a};
}

// A coefficient of halves, either sign, a b of tenths, a root of halves.
Equation Advanced(Random& random) {
  return {Halves(NonZeroBetween(random, -9, 9)),
          Tenths(std::lround(FractionalTenths(random, -99, 99) * 10)),
          Halves(random.Between(-16, 16))};
}

bool Suits(const Equation& equation) {
  return equation.a != 0 && TimesExact(equation.a, equation.root) && InTenths(RightSide(equation));
}

// Nothing below 0 is written but the b taken away.
bool SuitsWithoutNegatives(const Equation& equation) {
  return Suits(equation) && RightSide(equation) >= 0;
}

std::vector<std::string> Boxes(const Equation& equation) {
  return ExactBoxTexts({equation.a, equation.b, RightSide(equation)});
}

constexpr ExerciseLevel kLevels[] = {
    BasicLevel(FirstSuited<Basic, SuitsWithoutNegatives, Boxes>),
    IntermediateLevel(FirstSuited<Intermediate, SuitsWithoutNegatives, Boxes>),
    AdvancedLevel(FirstSuited<Advanced, Suits, Boxes>)};

std::string Exact(std::span<const std::string> boxes, std::string_view shown) {
  const auto values = ExactBoxes(boxes.first(3));
  if (!values || (*values)[0] == 0) return {};
  const check::Rational root[] = {((*values)[2] - (*values)[1]) / (*values)[0]};
  return ShownExactly(shown, {root[0]}) ? std::string() : ExactSet(root);
}

std::vector<std::string> Shown(std::span<const std::string> boxes) {
  const Term left[] = {{boxes[0], "س"}, {boxes[1], ""}};
  return {TextbookEquation(left, boxes[2])};
}

}  // namespace

const ExerciseSet& Exercises() {
  static const ExerciseSet set{.task = "أوجد مجموعة حل المعادلة:",
                               .levels = kLevels,
                               .textbook = Shown,
                               .exactAnswer = Exact};
  return set;
}

}  // namespace zanbar::sections::linear
