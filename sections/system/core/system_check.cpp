// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_check.h"

#include <optional>
#include <vector>

#include "entry/core/messages.h"
#include "sections/system/core/system_messages.h"
#include "sections/system/core/system_preview.h"

namespace zanbar::sections::system {

// a1·x + b1·y = c1 and a2·x + b2·y = c2.
check::Problem CheckProblem(std::span<const std::string> boxes) {
  // The count is tested first, so the fixed indexes 0 to 5 below are read only when six boxes were
  // given.
  const auto values = boxes.size() == 6 ? check::ReadBoxValues(boxes, 6) : std::nullopt;
  if (!values) return check::Refusal(entry::kCheckTheData);
  const auto x = check::Poly::Variable(check::Unknown::X);
  const auto y = check::Poly::Variable(check::Unknown::Y);
  const std::vector<check::Rational>& coefficients = *values;
  check::Problem problem;
  if (coefficients[0] == 0 && coefficients[1] == 0) problem = check::Refusal(kFirstCannotBeFormed);
  // Replaces a refusal of the first equation: with 0, 0 in both pairs of x and y coefficients, the
  // second equation's message is the one kept.
  if (coefficients[3] == 0 && coefficients[4] == 0) problem = check::Refusal(kSecondCannotBeFormed);
  if (problem.error.empty())
    problem = check::SystemInXY(
        x.Scaled(coefficients[0]) + y.Scaled(coefficients[1]), check::Poly(coefficients[2]),
        x.Scaled(coefficients[3]) + y.Scaled(coefficients[4]), check::Poly(coefficients[5]));
  // Set last because each assignment above replaces the whole problem; a refusal for zero
  // coefficients therefore still carries both previews.
  problem.equations = {Preview(boxes[0], boxes[1], boxes[2]),
                       Preview(boxes[3], boxes[4], boxes[5])};
  return problem;
}

}  // namespace zanbar::sections::system
