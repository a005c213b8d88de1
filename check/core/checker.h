#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/core/problem.h"

// The checker reached by a section's kind and its boxes, as the command line and the main
// window name the sections (section_problems.cpp states each section's problem).
namespace zanbar::check {

enum class SectionKind { Linear, Linear2, System, Quadratic };

// The section a command-line word names: "linear", "linear2", "system", "quadratic".
std::optional<SectionKind> SectionOfCommand(std::string_view command);
// How many boxes the section's equation takes.
size_t BoxCount(SectionKind section);

// The problem the section's boxes state (texts as typed, in the section's box order: a b c,
// a b c x, a1 b1 c1 a2 b2 c2).
Problem MakeProblem(SectionKind section, const std::vector<std::string>& boxes);

// Checks the pupil's lines against the equation in the section's boxes.
CheckReport CheckWorking(SectionKind section, const std::vector<std::string>& boxes,
                         const std::vector<std::string>& lines);

}  // namespace zanbar::check
