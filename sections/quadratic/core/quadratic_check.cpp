// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_check.h"

#include <optional>
#include <vector>

#include "entry/core/messages.h"
#include "sections/quadratic/core/quadratic_preview.h"

namespace zanbar::sections::quadratic {

// a·x² + b·x + c = 0.
check::Problem CheckProblem(std::span<const std::string> boxes) {
  // The count is tested before anything is read, and the return below it also guards the indexing
  // of boxes at the end.
  const auto values = boxes.size() == 3 ? check::ReadBoxValues(boxes, 3) : std::nullopt;
  if (!values) return check::Refusal(entry::kCheckTheData);
  const auto x = check::Poly::Variable(check::Unknown::X);
  const check::Rational& squareCoefficient = (*values)[0];
  // With a of 0 the equation is no longer quadratic and is refused. Otherwise 1, -3, 2 becomes x²
  // − 3x + 2 set equal to the zero polynomial.
  check::Problem problem =
      squareCoefficient == 0
          ? check::Refusal(entry::kCheckTheData)
          : check::EquationInX((x * x).Scaled(squareCoefficient) + x.Scaled((*values)[1]) +
                                   check::Poly((*values)[2]),
                               check::Poly());
  // Set after both branches, so a refusal for a of 0 still carries its equation, unlike one for
  // unreadable boxes.
  problem.equations = {PreviewOneAFirst(boxes[0], boxes[1], boxes[2])};
  return problem;
}

}  // namespace zanbar::sections::quadratic
