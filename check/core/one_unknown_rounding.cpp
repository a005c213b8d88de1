// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "check/core/line_shapes.h"
#include "check/core/one_unknown_judge.h"

// Equations written with rounded numbers: each number stands for the values that round to
// it, and each factor of the line must then give a root.
namespace zanbar::check::detail {

// A factor of degree one adds the range of its root; one of degree two must be the equation
// itself; a number without roots adds nothing. A factor that is zero at some corner holds for
// every value, so it gives no root.
template <typename PolyAt>
bool OneUnknownJudge::AddFactorRanges(const Corners& corners, PolyAt polyAt,
                                      std::vector<Range>& ranges) const {
  std::vector<OneUnknownPoly> polys;
  corners.ForEach([&](const NumberValues& values) { polys.push_back(polyAt(values)); });
  if (std::any_of(polys.begin(), polys.end(),
                  [](const OneUnknownPoly& poly) { return poly.empty(); }))
    return false;
  const OneUnknownPoly& first = polys.front();
  const int degree = Degree(first);
  for (const auto& poly : polys)
    if (Degree(poly) != degree || sgn(poly.back()) != sgn(first.back())) return false;
  if (degree == 0) return true;
  if (degree == 1) {
    Range range{-first[0] / first[1], -first[0] / first[1]};
    for (const auto& poly : polys) range.Include(-poly[0] / poly[1]);
    ranges.push_back(range);
    return true;
  }
  if (degree != 2 || Degree(target_) != 2) return false;
  for (const auto& poly : polys)
    if (poly[2] != first[2]) return false;
  for (size_t power = 0; power < 2; ++power) {
    Range range{first[power] / first[2], first[power] / first[2]};
    for (const auto& poly : polys) range.Include(poly[power] / poly[2]);
    if (!range.Holds(target_[power] / target_[2])) return false;
  }
  const auto roots = IsolatedRoots(target_);
  for (const auto& root : *roots) ranges.push_back({root.low, root.high});
  return true;
}

// Each factor of the line, its numbers read as rounded, must give one of the roots; every
// root, or some of them for a line of a branch.
bool OneUnknownJudge::RoundedEquations(const ParsedLine& line, const Statement& statement,
                                       bool someRoots, std::set<size_t>& held) const {
  const auto roots = IsolatedRoots(target_);
  if (!roots || roots->empty()) return false;
  const Corners corners = CornersOf(line, ExpressionsOf(statement));
  if (corners.empty()) return false;
  std::vector<Range> ranges;
  for (const auto& group : statement.groups) {
    const auto claims = Claims(group);
    if (claims.size() != 1) return false;
    const Equation& equation = *claims.front();
    std::vector<const Expression*> factors = ProductFactors(equation, line);
    const bool product = !factors.empty();
    if (!product) factors.push_back(nullptr);  // the whole equation, as one factor
    for (const Expression* factor : factors) {
      auto polyAt = [&](const NumberValues& values) {
        return InTheUnknown(product
                                ? PolyOf(*factor, values)
                                : PolyOf(equation.left, values) - PolyOf(equation.right, values));
      };
      if (!AddFactorRanges(corners, polyAt, ranges)) return false;
    }
  }
  if (ranges.empty()) return false;
  if (!someRoots) return RangesCoverRoots(target_, *roots, ranges);
  const auto found = RootsHeld(target_, *roots, ranges);
  if (!found) return false;
  held = *found;
  return true;
}

}  // namespace zanbar::check::detail
