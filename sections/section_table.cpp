#include "sections/section_table.h"

#include <array>

#include "sections/linear/core/linear_design.h"
#include "sections/linear/core/linear_form.h"
#include "sections/linear2/core/linear2_design.h"
#include "sections/linear2/core/linear2_form.h"
#include "sections/pair/core/pair_design.h"
#include "sections/pair/core/pair_form.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_form.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_form.h"

namespace zanbar::sections {
namespace {

constexpr std::array<std::string_view, 3> kLinearBoxes = {
    linear::kCoefficientA, linear::kCoefficientB, linear::kCoefficientC};
constexpr std::array<std::string_view, 4> kLinear2Boxes = {
    linear2::kCoefficientA, linear2::kCoefficientB, linear2::kCoefficientC, linear2::kAssumedXBox};
constexpr std::array<std::string_view, 6> kSystemBoxes = {
    system::kCoefficientA1, system::kCoefficientB1, system::kCoefficientC1,
    system::kCoefficientA2, system::kCoefficientB2, system::kCoefficientC2};
constexpr std::array<std::string_view, 3> kQuadraticBoxes = {
    quadratic::kCoefficientA, quadratic::kCoefficientB, quadratic::kCoefficientC};
constexpr std::array<std::string_view, 2> kPairBoxes = {pair::kCoordinateX, pair::kCoordinateY};

const std::array kSections = {
    Section{.command = "linear",
            .makeForm = MakeForm<linear::LinearForm>,
            .boxes = kLinearBoxes,
            .valueNames = "A B C",
            .solveButton = linear::kSolveButton,
            .solveSummary = "the one-unknown algebraic solution"},
    Section{.command = "linear2",
            .makeForm = MakeForm<linear2::Linear2Form>,
            .boxes = kLinear2Boxes,
            .valueNames = "A B C X",
            .solveButton = linear2::kSolveButton,
            .solveSummary = "one solution of A x + B y = C from the assumed x X",
            .graphButton = linear2::kGraphButton,
            .graphSummary = "the line A x + B y = C, then the projections at x = X",
            .projectionsButton = linear2::kProjectionsButton,
            .resultBox = linear2::kAssumedXBox},
    Section{.command = "system",
            .makeForm = MakeForm<system::SystemForm>,
            .boxes = kSystemBoxes,
            .valueNames = "A1 B1 C1 A2 B2 C2",
            .solveButton = system::kSolveButton,
            .solveSummary = "the two-equation algebraic solution",
            .graphButton = system::kGraphButton,
            .graphSummary = "both lines, their solution set and its projections",
            .projectionsButton = system::kProjectionsButton,
            .resultBox = system::kSolutionSetBox},
    Section{.command = "quadratic",
            .makeForm = MakeForm<quadratic::QuadraticForm>,
            .boxes = kQuadraticBoxes,
            .valueNames = "A B C",
            .solveButton = quadratic::kSolveButton,
            .solveSummary = "the quadratic's worked solution",
            .graphButton = quadratic::kGraphButton,
            .graphSummary = "draw the parabola, print its solution set",
            .resultBox = quadratic::kResultBox},
    Section{.command = "pair",
            .makeForm = MakeForm<pair::PairForm>,
            .boxes = kPairBoxes,
            .valueNames = "X Y",
            .graphButton = pair::kPlotButton,
            .graphSummary = "plot the ordered pair (X, Y)"},
};

}  // namespace

std::span<const Section> AllSections() { return kSections; }

const Section* FindSection(std::string_view command) {
  for (const auto& section : kSections)
    if (section.command == command) return &section;
  return nullptr;
}

}  // namespace zanbar::sections
