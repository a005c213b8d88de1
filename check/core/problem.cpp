// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/problem.h"

#include "check/core/expression_value.h"
#include "check/core/judge.h"
#include "check/core/one_unknown_judge.h"
#include "check/core/system_judge.h"
#include "check/core/two_unknown_judge.h"
#include "entry/core/number_text.h"

namespace zanbar::check {

// Turns the sides of a section's equations into a Problem. Each builder makes the judge for its
// kind and passes it to ProblemFor with the same sides, from which the question's own numbers are
// gathered. Refusal gives the other outcome, a message and no judge.
Problem Refusal(std::string_view message) {
  Problem problem;
  problem.error = message;
  return problem;
}
namespace {

Problem ProblemFor(std::shared_ptr<Judge> judge, std::initializer_list<const Poly*> sides,
                   const std::optional<Rational>& alsoExact = std::nullopt) {
  Problem problem;
  problem.judge = std::move(judge);
  for (const Poly* side : sides)
    for (const auto& [powers, value] : side->Terms()) {
      // The two lists grow together, so one index serves both. س2-5س+6 on a side gives 6, 5, 1
      // with the roles (0, 0), (1, 0), (2, 0), in the order of the map; a side that is zero adds
      // nothing.
      problem.exactNumbers.push_back(abs(value));
      problem.exactRoles.push_back(powers);
    }
  if (alsoExact) {
    problem.exactNumbers.push_back(abs(*alsoExact));
    problem.exactRoles.emplace_back(-1, -1);
  }
  return problem;
}

}  // namespace

std::optional<std::vector<Rational>> ReadBoxValues(std::span<const std::string> boxes,
                                                   size_t count) {
  // Checked first, since the loop indexes the boxes up to count.
  if (count > boxes.size()) return std::nullopt;
  std::vector<Rational> values;
  try {
    for (size_t box = 0; box < count; ++box) {
      if (boxes[box] == entry::BlankMark) return std::nullopt;
      values.push_back(BoxValue(boxes[box]));
    }
  } catch (const entry::NumberError&) {
    // One unreadable box discards the values already read, so a caller gets the full count or
    // nothing.
    return std::nullopt;
  }
  return values;
}

Problem EquationInX(const Poly& left, const Poly& right) {
  // No known values are passed: س is the only unknown.
  return ProblemFor(
      std::make_shared<detail::OneUnknownJudge>(Unknown::X, left, right, detail::KnownValues{}),
      {&left, &right});
}

Problem EquationInXY(const Poly& left, const Poly& right, const std::optional<Rational>& assumedX) {
  auto judge = std::make_shared<detail::TwoUnknownJudge>(left, right, assumedX);
  return ProblemFor(std::move(judge), {&left, &right}, assumedX);
}

Problem SystemInXY(const Poly& left1, const Poly& right1, const Poly& left2, const Poly& right2) {
  auto judge = std::make_shared<detail::SystemJudge>(detail::Sides{left1, right1},
                                                     detail::Sides{left2, right2});
  return ProblemFor(std::move(judge), {&left1, &right1, &left2, &right2});
}

}  // namespace zanbar::check
