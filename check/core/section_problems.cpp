/*
 * Turns the text boxes of a chosen section into a Problem and checks a pupil's lines against it.
 * MakeProblem compares the box count with the section's, then hands over to the builder for that
 * section, which reads the boxes as rationals, refuses coefficients that leave nothing to solve,
 * and builds the polynomials of each side. A refusal travels as a Problem with its error set. Once
 * the numbers can be read, the builders attach the preview of the equations even to a refused
 * problem.
 */
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/core/checker.h"
#include "sections/linear/core/preview.h"
#include "sections/linear2/core/preview.h"
#include "sections/quadratic/core/preview.h"
#include "sections/system/core/preview.h"

// Each section's problem, stated from its boxes as its own window states it.
namespace zanbar::check {
namespace {

// Given for a wrong number of boxes, for boxes that cannot be read as numbers, and for a quadratic
// whose x² coefficient is 0.
constexpr std::string_view kBadData = "يجب التأكد من ادخال البيانات بصورة سليمة";

Problem Unsolvable(std::string_view error) {
  Problem problem;
  problem.error = error;
  return problem;
}

Poly X() { return Poly::Variable(Unknown::X); }
Poly Y() { return Poly::Variable(Unknown::Y); }

// a·x + b = c.
Problem LinearProblem(const std::vector<std::string>& boxes) {
  const auto values = ReadBoxValues(boxes, 3);
  if (!values) return Unsolvable(kBadData);
  const Rational& xCoefficient = (*values)[0];
  // With a = 0 no x is left to solve for. Boxes 2, 3, 7 give 2x + 3 on the left and 7 on the
  // right.
  Problem problem = xCoefficient == 0 ? Unsolvable("عفوا .. يجب ان يكون معامل س  لا يساوى الصفر")
                                      : EquationInX(X().Scaled(xCoefficient) + Poly((*values)[1]),
                                                    Poly((*values)[2]));
  // Set after the choice above, because either branch yields a whole new Problem. The preview
  // takes the boxes' own text, not the values read from them.
  problem.equations = {sections::linear::Preview(boxes[0], boxes[1], boxes[2])};
  return problem;
}

// a·x + b·y = c, with the x the section assumes in its fourth box (blank: none).
Problem TwoUnknownProblem(const std::vector<std::string>& boxes) {
  // Only a, b and c are required here; the fourth box is read separately, so leaving it blank does
  // not refuse the problem.
  const auto values = ReadBoxValues(boxes, 3);
  if (!values) return Unsolvable(kBadData);
  const Rational &xCoefficient = (*values)[0], &yCoefficient = (*values)[1];
  std::optional<Rational> assumedX;
  // subspan(3) needs at least three boxes, which MakeProblem's count check ensures. If the box
  // gives no value, assumedX stays empty.
  if (const auto assumed = ReadBoxValues(std::span(boxes).subspan(3), 1))
    assumedX = assumed->front();
  // One zero coefficient is accepted: 0, 2, 6 is 2y = 6. Only two zeros leave no equation.
  Problem problem = xCoefficient == 0 && yCoefficient == 0
                        ? Unsolvable("لا يمكن تكوين معادلة")
                        : EquationInXY(X().Scaled(xCoefficient) + Y().Scaled(yCoefficient),
                                       Poly((*values)[2]), assumedX);
  problem.equations = {sections::linear2::Preview(boxes[0], boxes[1], boxes[2])};
  return problem;
}

// a1·x + b1·y = c1 and a2·x + b2·y = c2.
Problem SystemProblem(const std::vector<std::string>& boxes) {
  const auto values = ReadBoxValues(boxes, 6);
  if (!values) return Unsolvable(kBadData);
  const std::vector<Rational>& coefficients = *values;
  Problem problem;
  if (coefficients[0] == 0 && coefficients[1] == 0)
    problem = Unsolvable("لا يمكن تكوين المعادلة الاولى");
  // When both equations lack unknowns, this replaces the first message, so the second equation is
  // the one named.
  if (coefficients[3] == 0 && coefficients[4] == 0)
    problem = Unsolvable("لا يمكن تكوين المعادلة الثانية");
  // The system is built only if neither check refused, since the assignment would wipe out the
  // error.
  if (problem.error.empty())
    problem = SystemInXY(
        X().Scaled(coefficients[0]) + Y().Scaled(coefficients[1]), Poly(coefficients[2]),
        X().Scaled(coefficients[3]) + Y().Scaled(coefficients[4]), Poly(coefficients[5]));
  problem.equations = {sections::system::Preview(boxes[0], boxes[1], boxes[2]),
                       sections::system::Preview(boxes[3], boxes[4], boxes[5])};
  return problem;
}

// a·x² + b·x + c = 0.
Problem QuadraticProblem(const std::vector<std::string>& boxes) {
  const auto values = ReadBoxValues(boxes, 3);
  if (!values) return Unsolvable(kBadData);
  const Rational& squareCoefficient = (*values)[0];
  // The zero polynomial is the right side: 1, -5, 6 gives x² − 5x + 6 = 0.
  Problem problem = squareCoefficient == 0
                        ? Unsolvable(kBadData)
                        : EquationInX((X() * X()).Scaled(squareCoefficient) +
                                          X().Scaled((*values)[1]) + Poly((*values)[2]),
                                      Poly());
  problem.equations = {sections::quadratic::PreviewRuleB(boxes[0], boxes[1], boxes[2])};
  return problem;
}

}  // namespace

// The match is exact, capitals included; any other word gives nullopt.
std::optional<SectionKind> SectionOfCommand(std::string_view command) {
  if (command == "linear") return SectionKind::Linear;
  if (command == "linear2") return SectionKind::Linear2;
  if (command == "system") return SectionKind::System;
  if (command == "quadratic") return SectionKind::Quadratic;
  return std::nullopt;
}

// The fourth box of Linear2 holds the assumed x, and System takes three boxes for each of its two
// equations.
size_t BoxCount(SectionKind section) {
  switch (section) {
    case SectionKind::Linear2:
      return 4;
    case SectionKind::System:
      return 6;
    default:
      return 3;
  }
}

Problem MakeProblem(SectionKind section, const std::vector<std::string>& boxes) {
  // Must come before the builders, which index the boxes without checking the size themselves.
  if (boxes.size() != BoxCount(section)) return Unsolvable(kBadData);
  switch (section) {
    case SectionKind::Linear:
      return LinearProblem(boxes);
    case SectionKind::Linear2:
      return TwoUnknownProblem(boxes);
    case SectionKind::System:
      return SystemProblem(boxes);
    case SectionKind::Quadratic:
      return QuadraticProblem(boxes);
  }
  return Unsolvable(kBadData);
}

// A problem that carries an error is passed on too, leaving the other overload to report it.
CheckReport CheckWorking(SectionKind section, const std::vector<std::string>& boxes,
                         const std::vector<std::string>& lines) {
  return CheckWorking(MakeProblem(section, boxes), lines);
}

}  // namespace zanbar::check
