// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_check.h"

#include <optional>
#include <vector>

#include "entry/core/messages.h"
#include "sections/linear/core/linear_preview.h"

namespace zanbar::sections::linear {

// a·x + b = c.
check::Problem CheckProblem(std::span<const std::string> boxes) {
  // Any count other than three is refused here, so the indexing of boxes further down stays in
  // range.
  const auto values = boxes.size() == 3 ? check::ReadBoxValues(boxes, 3) : std::nullopt;
  if (!values) return check::Refusal(entry::kCheckTheData);
  const auto x = check::Poly::Variable(check::Unknown::X);
  const check::Rational& xCoefficient = (*values)[0];
  // A zero coefficient of x is refused before an equation is built. Boxes 2, 3, 8 give the sides
  // 2x + 3 and 8.
  check::Problem problem =
      xCoefficient == 0 ? check::Refusal("عفوا .. يجب ان يكون معامل س  لا يساوى الصفر")
                        : check::EquationInX(x.Scaled(xCoefficient) + check::Poly((*values)[1]),
                                             check::Poly((*values)[2]));
  // Set after the choice, so a refusal for a zero coefficient carries its equation too.
  problem.equations = {Preview(boxes[0], boxes[1], boxes[2])};
  return problem;
}

}  // namespace zanbar::sections::linear
