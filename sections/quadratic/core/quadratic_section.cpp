// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_section.h"

#include <array>

#include "sections/quadratic/core/quadratic_check.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_exercises.h"
#include "sections/quadratic/core/quadratic_form.h"
#include "sections/quadratic/core/quadratic_skills.h"

namespace zanbar::sections::quadratic {
namespace {

// Gathers the quadratic section into one row: its boxes, buttons, captions and the functions that
// make its form, exercises, skills and check. The boxes stand in the order a, b, c, which "A B C"
// in the row names and which the exercises and skills also use for their box texts, so a change of
// order has to be made in all of them.
constexpr std::array<std::string_view, 3> kBoxes = {kCoefficientA, kCoefficientB, kCoefficientC};

}  // namespace

// Functions such as Exercises and Skills are handed over uncalled, so their sets are built at
// their first call and not with the row. Designated initializers must follow the order in which
// Section declares its fields.
Section QuadraticSection() {
  return {
      .command = kCommand,
      .makeForm = MakeForm<QuadraticForm>,
      .design = EntryDesign,
      .boxes = kBoxes,
      .valueNames = "A B C",
      .solveButton = kSolveButton,
      .solveSummary = "the quadratic's worked solution",
      .solveManual =
          "the worked solution of the quadratic equation "
          "\\fIA\\fRx\\(S2 + \\fIB\\fRx + \\fIC\\fR = 0.",
      .graphButton = kGraphButton,
      .graphSummary = "draw the parabola, print its solution set",
      .graphManual = "the parabola and its roots.",
      .resultBox = kResultBox,
      .menuItem = "mnutr",
      .menuCaption = "حل معادلة الدرجة الثانية فى مجهول واحد",
      .menuShortcut = "Ctrl+Y",
      .chooserButton = "Command5",
      .chooserCaption = " حل معادلة الدرجة الثانية فى مجهول واحد",
      .chooserTop = 1680,
      .usesSheet = true,
      .stripCaption = "الصورة العامة هى أس2 + ب س +ج=0",
      .sheetCaption = "حل معادلة الدرجة الثانية فى مجهول واحد",
      .chooserWrites = GraphSectionCommands,
      .menuWrites = GraphSectionCommands,
      .checkProblem = CheckProblem,
      .exercises = Exercises,
      .listWord = "تربيعية",
      .skills = Skills,
  };
}

}  // namespace zanbar::sections::quadratic
