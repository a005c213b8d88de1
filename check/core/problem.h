// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/core/exact_number.h"
#include "check/core/polynomial.h"

// "تحقق من حلي": the pupil writes the working line by line and each line is checked against
// the problem a section states. A section builds its equation from its boxes with Poly
// (Poly::Variable(Unknown::X), Scaled, +, *) and says how its preview shows it.
namespace zanbar::check {

class Judge;  // the judge of one kind of problem

struct Problem {
  std::string error;                   // why the boxes make no equation; empty when they do
  std::vector<std::string> equations;  // the equation(s) as the section's preview shows them
  std::shared_ptr<Judge> judge;        // null when error is set
  // The numbers the question gives, without their signs: a pupil writing one writes it
  // exactly, never as a rounding of something else.
  std::vector<Rational> exactNumbers;
  // For each of them, the powers of x and y of the term it is the coefficient of; (-1, -1) for
  // the assumed x. A number in another role is the question's number only by chance.
  std::vector<std::pair<int, int>> exactRoles;
};

// The exact values of the first `count` box texts; nullopt when one is blank (" ") or not a
// number, or when there are fewer boxes.
std::optional<std::vector<Rational>> ReadBoxValues(std::span<const std::string> boxes,
                                                   size_t count);

// Boxes that state no equation: the message says why, as the section's window would.
Problem Refusal(std::string_view message);

// An equation in x alone, linear or quadratic: left = right.
Problem EquationInX(const Poly& left, const Poly& right);
// One equation in x and y, left = right, with a line's worth of solutions; the pupil may
// assume x (the section's assumed x, which the pupil may write rounded) or y. The caller
// refuses sides whose terms in x and y all cancel, as the section refuses such boxes.
Problem EquationInXY(const Poly& left, const Poly& right, const std::optional<Rational>& assumedX);
// Two linear equations in x and y; likewise each must keep a term in x or y.
Problem SystemInXY(const Poly& left1, const Poly& right1, const Poly& left2, const Poly& right2);

}  // namespace zanbar::check
