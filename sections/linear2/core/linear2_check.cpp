// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_check.h"

#include <optional>
#include <vector>

#include "entry/core/messages.h"
#include "sections/linear2/core/linear2_preview.h"

namespace zanbar::sections::linear2 {

// a·x + b·y = c, with the x the section assumes in its fourth box (blank: none).
check::Problem CheckProblem(std::span<const std::string> boxes) {
  // The count is tested first, so the indexing and subspan below can rely on four boxes.
  const auto values = boxes.size() == 4 ? check::ReadBoxValues(boxes, 3) : std::nullopt;
  if (!values) return check::Refusal(entry::kCheckTheData);
  const auto x = check::Poly::Variable(check::Unknown::X);
  const auto y = check::Poly::Variable(check::Unknown::Y);
  const check::Rational &xCoefficient = (*values)[0], &yCoefficient = (*values)[1];
  std::optional<check::Rational> assumedX;
  // Read apart from the coefficients: an x that gives no value leaves assumedX empty instead of
  // refusing the whole problem.
  if (const auto assumed = check::ReadBoxValues(boxes.subspan(3), 1)) assumedX = assumed->front();
  // With a and b both 0 there is no unknown left, whatever c is.
  check::Problem problem =
      xCoefficient == 0 && yCoefficient == 0
          ? check::Refusal(entry::kNoEquation)
          : check::EquationInXY(x.Scaled(xCoefficient) + y.Scaled(yCoefficient),
                                check::Poly((*values)[2]), assumedX);
  // Set after both outcomes, so the kNoEquation refusal also carries the equation as typed; the
  // earlier refusal returns without it.
  problem.equations = {Preview(boxes[0], boxes[1], boxes[2])};
  return problem;
}

}  // namespace zanbar::sections::linear2
