// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_section.h"

#include <array>

#include "sections/system/core/system_check.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_exercises.h"
#include "sections/system/core/system_form.h"
#include "sections/system/core/system_skills.h"

namespace zanbar::sections::system {
namespace {

// Builds the table row that describes the two-equation section to the rest of the program. It only
// gathers values: box names, button names, captions and callbacks that the other system files
// supply, so nothing is computed here. The box order below is a contract, because valueNames lists
// the same six in that order and the skill rules unpack their numbers by position.
constexpr std::array<std::string_view, 6> kBoxes = {kCoefficientA1, kCoefficientB1, kCoefficientC1,
                                                    kCoefficientA2, kCoefficientB2, kCoefficientC2};

}  // namespace

// Designated initializers have to follow the order in which Section declares its members, so a new
// entry goes in at its declared place. A member not named here keeps its default. The chooser and
// the menu share GraphSectionCommands, so a change to that list reaches both.
Section SystemSection() {
  return {
      .command = kCommand,
      .makeForm = MakeForm<SystemForm>,
      .design = EntryDesign,
      .boxes = kBoxes,
      .valueNames = "A1 B1 C1 A2 B2 C2",
      .solveButton = kSolveButton,
      .solveSummary = "the two-equation algebraic solution",
      .solveManual =
          "the worked solution of two linear equations in two unknowns, by "
          "substitution or elimination.",
      .graphButton = kGraphButton,
      .graphSummary = "both lines, their solution set and its projections",
      .graphManual = "both lines and the projections of their intersection, when there is one.",
      .projectionsButton = kProjectionsButton,
      .resultBox = kSolutionSetBox,
      .menuItem = "mnutwo",
      .menuCaption = "حل معادلتين من الدرجة الاولى فى مجهولين",
      .menuShortcut = "Ctrl+X",
      .chooserButton = "Command4",
      .chooserCaption = " حل معادلتين من الدرجة الاولى فى مجهولين",
      .chooserTop = 1200,
      .usesSheet = true,
      .stripCaption =
          "الصورة العامة للمعادلة الاولى هى أ1س+ب1ص=ج1 ، الصورة العامة "
          "للمعادلة الثانية هى أ2س+ب2ص=ج2 ",
      .sheetCaption = "حل معادلتين من الدرجة الاولى فى مجهولين ",
      .chooserWrites = GraphSectionCommands,
      .menuWrites = GraphSectionCommands,
      .checkProblem = CheckProblem,
      .exercises = Exercises,
      .listWord = "معادلتان",
      .skills = Skills,
  };
}

}  // namespace zanbar::sections::system
