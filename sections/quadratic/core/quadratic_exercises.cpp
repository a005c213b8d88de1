// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_exercises.h"

#include <array>
#include <cmath>

#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/random.h"
#include "sections/common/core/textbook_notation.h"

namespace zanbar::sections::quadratic {
namespace {

struct Parabola {
  double a, b, c;
};

// a·(x − first)·(x − second).
Parabola WithRoots(double a, double first, double second) {
  return {a, -a * (first + second), a * first * second};
}

// a·(x − h)² + k.
Parabola WithTurningPoint(double a, double h, double k) { return {a, -2 * a * h, a * h * h + k}; }

// The turning point lies on the sheet, or the section says the sheet is too small; the roots
// lie on it too, so the pupil sees where the curve cuts the x axis.
bool DrawnWhole(const Parabola& parabola) {
  const auto [a, b, c] = parabola;
  const double h = -b / (2 * a), k = c - b * b / (4 * a);
  if (std::abs(h) > 6 || std::abs(k) > 7) return false;
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return true;
  const double spread = std::sqrt(discriminant) / std::abs(2 * a);
  return std::abs(h) + spread <= 6.5;
}

// Two different whole roots.
Parabola Basic(Random& random) {
  const int first = random.Between(-6, 6), second = random.Between(-6, 6);
  if (first == second) return {};
  return WithRoots(random.OneIn(3) ? 2 : 1, first, second);
}

// Whole coefficients with one root of one decimal: a·(x − p)·(x − n/a) with a not dividing n.
Parabola Intermediate(Random& random) {
  constexpr std::array kLeading = {2, 4, 5};
  const int a = random.OneOf(kLeading);
  const int whole = random.Between(-5, 5), numerator = random.Between(-25, 25);
  if (numerator % a == 0 || (numerator * 10) % a != 0) return {};
  return {double(a), -double(a * whole + numerator), double(whole * numerator)};
}

// The special cases: a double root, or no real root at all.
Parabola Special(Random& random) {
  constexpr std::array kLeading = {-2.0, -1.0, -0.5, 0.5, 1.0, 2.0};
  const double a = random.OneOf(kLeading);
  const double h = random.Between(-8, 8) / 2.0;
  if (random.OneIn(2)) return WithTurningPoint(a, h, 0);
  const double height = random.Between(1, 6) * (a > 0 ? 1 : -1);
  return WithTurningPoint(a, h, height);
}

// Decimal or negative leading coefficients over roots of halves, or a special case.
Parabola Advanced(Random& random) {
  if (random.OneIn(3)) return Special(random);
  constexpr std::array kLeading = {-2.0, -1.0, -0.5, 0.5, 1.5};
  const double first = random.Between(-10, 10) / 2.0, second = random.Between(-10, 10) / 2.0;
  if (first == second) return {};
  return WithRoots(random.OneOf(kLeading), first, second);
}

// An a of 0 is drawn again.
bool Drawable(const Parabola& parabola) { return parabola.a != 0 && DrawnWhole(parabola); }

// The advanced level shows a negative or a decimal in its boxes.
bool DrawableWithNegativeOrDecimal(const Parabola& parabola) {
  const double boxes[] = {parabola.a, parabola.b, parabola.c};
  return Drawable(parabola) && HasNegativeOrDecimal(boxes);
}

std::vector<std::string> Boxes(const Parabola& parabola) {
  return BoxTexts({parabola.a, parabola.b, parabola.c});
}

constexpr ExerciseLevel kLevels[] = {
    BasicLevel(FirstSuited<Basic, Drawable, Boxes>),
    IntermediateLevel(FirstSuited<Intermediate, Drawable, Boxes>),
    AdvancedLevel(FirstSuited<Advanced, DrawableWithNegativeOrDecimal, Boxes>)};

std::vector<std::string> Shown(std::span<const std::string> boxes) {
  const Term left[] = {{boxes[0], kSquare}, {boxes[1], "س"}, {boxes[2], ""}};
  return {TextbookEquation(left, "0")};
}

}  // namespace

const ExerciseSet& Exercises() {
  static const ExerciseSet set{
      .task = "أوجد مجموعة حل المعادلة جبريا وبيانيا:", .levels = kLevels, .textbook = Shown};
  return set;
}

}  // namespace zanbar::sections::quadratic
