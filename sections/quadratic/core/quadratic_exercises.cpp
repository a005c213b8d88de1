// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_exercises.h"

#include <array>
#include <cmath>

#include "sections/common/core/exact_answer.h"
#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/random.h"
#include "sections/common/core/textbook_notation.h"

namespace zanbar::sections::quadratic {
namespace {

// a·x² + b·x + c, counted exactly.
struct Parabola {
  Fortieths a = 0, b = 0, c = 0;
  bool exact = true;  // every box has one decimal at most
};

// a·(x − first)·(x − second).
Parabola WithRoots(Fortieths a, Fortieths first, Fortieths second) {
  const Fortieths product = Times(first, second);
  Parabola parabola{a, -Times(a, first + second), Times(a, product)};
  parabola.exact = TimesExact(first, second) && TimesExact(a, first + second) &&
                   TimesExact(a, product) && InTenths(parabola.b) && InTenths(parabola.c);
  return parabola;
}

// a·(x − h)² + k.
Parabola WithTurningPoint(Fortieths a, Fortieths h, Fortieths k) {
  const Fortieths square = Times(h, h);
  Parabola parabola{a, -2 * Times(a, h), Times(a, square) + k};
  parabola.exact = TimesExact(h, h) && TimesExact(a, h) && TimesExact(a, square) &&
                   InTenths(parabola.b) && InTenths(parabola.c);
  return parabola;
}

// The turning point lies on the sheet, or the section says the sheet is too small; the roots
// lie on it too, so the pupil sees where the curve cuts the x axis.
bool DrawnWhole(const Parabola& parabola) {
  const double a = ValueOf(parabola.a), b = ValueOf(parabola.b), c = ValueOf(parabola.c);
  const double h = -b / (2 * a), k = c - b * b / (4 * a);
  if (std::abs(h) > 6 || std::abs(k) > 7) return false;
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return true;
  const double spread = std::sqrt(discriminant) / std::abs(2 * a);
  return std::abs(h) + spread <= 6.5;
}

// Two different whole roots under a whole leading coefficient above 0, most often a small one.
Parabola Basic(Random& random) {
  const int first = random.Between(-6, 6), second = random.Between(-6, 6);
  if (first == second) return {};
  const int a = random.OneIn(2) ? 1 : random.Between(2, 10);
  return WithRoots(Whole(a), Whole(first), Whole(second));
}

// Whole coefficients with one root of one decimal: a·(x − p)·(x − n/a) with a not dividing n.
Parabola Intermediate(Random& random) {
  constexpr std::array kLeading = {2, 4, 5};
  const int a = random.OneOf(kLeading);
  const int whole = random.Between(-5, 5), numerator = random.Between(-25, 25);
  if (numerator % a == 0 || (numerator * 10) % a != 0) return {};
  return {Whole(a), -Whole(static_cast<long long>(a) * whole + numerator),
          Whole(static_cast<long long>(whole) * numerator)};
}

constexpr std::array kAdvancedLeadingHalves = {-4, -2, -1, 1, 2, 4};

// The special cases: a double root, or no real root at all.
Parabola Special(Random& random) {
  const Fortieths a = Halves(random.OneOf(kAdvancedLeadingHalves));
  const Fortieths h = Halves(random.Between(-8, 8));
  if (random.OneIn(2)) return WithTurningPoint(a, h, 0);
  const Fortieths height = Whole(static_cast<long long>(random.Between(1, 6)) * (a > 0 ? 1 : -1));
  return WithTurningPoint(a, h, height);
}

// Decimal or negative leading coefficients over roots of halves, or a special case.
Parabola Advanced(Random& random) {
  if (random.OneIn(3)) return Special(random);
  constexpr std::array kLeadingHalves = {-4, -2, -1, 1, 3};
  const int first = random.Between(-10, 10), second = random.Between(-10, 10);
  if (first == second) return {};
  return WithRoots(Halves(random.OneOf(kLeadingHalves)), Halves(first), Halves(second));
}

// An a of 0 is drawn again, as is a box of more than one decimal.
bool Drawable(const Parabola& parabola) {
  return parabola.exact && parabola.a != 0 && DrawnWhole(parabola);
}

// The advanced level shows a negative or a decimal in its boxes.
bool DrawableWithNegativeOrDecimal(const Parabola& parabola) {
  const double boxes[] = {ValueOf(parabola.a), ValueOf(parabola.b), ValueOf(parabola.c)};
  return Drawable(parabola) && HasNegativeOrDecimal(boxes);
}

std::vector<std::string> Boxes(const Parabola& parabola) {
  return ExactBoxTexts({parabola.a, parabola.b, parabola.c});
}

constexpr ExerciseLevel kLevels[] = {
    BasicLevel(FirstSuited<Basic, Drawable, Boxes>),
    IntermediateLevel(FirstSuited<Intermediate, Drawable, Boxes>),
    AdvancedLevel(FirstSuited<Advanced, DrawableWithNegativeOrDecimal, Boxes>)};

// Its real roots, as fractions or with their square root.
std::string Exact(std::span<const std::string> boxes, std::string_view shown) {
  const auto values = ExactBoxes(boxes.first(3));
  if (!values) return {};
  const auto roots = QuadraticRoots((*values)[0], (*values)[1], (*values)[2]);
  if (!roots || (roots->rational && ShownExactly(shown, roots->values))) return {};
  return roots->text;
}

std::vector<std::string> Shown(std::span<const std::string> boxes) {
  const Term left[] = {{boxes[0], kSquare}, {boxes[1], "س"}, {boxes[2], ""}};
  return {TextbookEquation(left, "0")};
}

}  // namespace

const ExerciseSet& Exercises() {
  static const ExerciseSet set{.task = "أوجد مجموعة حل المعادلة جبريا وبيانيا:",
                               .levels = kLevels,
                               .textbook = Shown,
                               .exactAnswer = Exact};
  return set;
}

}  // namespace zanbar::sections::quadratic
