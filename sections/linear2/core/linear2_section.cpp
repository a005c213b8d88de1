// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_section.h"

#include <array>

#include "sections/linear2/core/linear2_check.h"
#include "sections/linear2/core/linear2_design.h"
#include "sections/linear2/core/linear2_exercises.h"
#include "sections/linear2/core/linear2_form.h"
#include "sections/linear2/core/linear2_skills.h"

namespace zanbar::sections::linear2 {
namespace {

// Gathers the two-unknown equation section into one table row: command word, form factory, window
// design, help texts, captions, problem check, exercises and skills. Functions such as
// CheckProblem and Practised's owner Skills are passed by name and not called while the row is
// built. The boxes stand in the order a, b, c, assumed x, which valueNames repeats as A B C X, so
// the two must change together.
constexpr std::array<std::string_view, 4> kBoxes = {kCoefficientA, kCoefficientB, kCoefficientC,
                                                    kAssumedXBox};

}  // namespace

// Designated initialisers must follow the order in which Section declares its fields. The result
// box is the assumed-x box, into which Solve writes the x its text uses unless a = 0.
Section Linear2Section() {
  return {
      .command = kCommand,
      .makeForm = MakeForm<Linear2Form>,
      .design = EntryDesign,
      .boxes = kBoxes,
      .valueNames = "A B C X",
      .solveButton = kSolveButton,
      .solveSummary = "one solution of A x + B y = C from the assumed x X",
      .solveManual =
          "one solution of the linear equation in two unknowns, "
          "\\fIA\\fRx + \\fIB\\fRy = \\fIC\\fR, from\nthe assumed value \\fIX\\fR of x.",
      .graphButton = kGraphButton,
      .graphSummary = "the line A x + B y = C, then the projections at x = X",
      .graphManual =
          "the line of the equation in two unknowns, then the projections of its "
          "point at x = \\fIX\\fR\nwhen the tutor would offer them.",
      .projectionsButton = kProjectionsButton,
      .resultBox = kAssumedXBox,
      .menuItem = "mnuone2",
      .menuCaption = "حل معادلة الدرجة الاولى فى مجهولين",
      .menuShortcut = "Ctrl+W",
      .chooserButton = "Command3",
      .chooserCaption = " حل معادلة الدرجة الاولى فى مجهولين",
      .chooserTop = 720,
      .usesSheet = true,
      .stripCaption = "الصورة العامة هى أس + ب ص=ج",
      .sheetCaption = "حل معادلة الدرجة الاولى فى مجهولين  ",
      .chooserWrites = GraphSectionCommands,
      .menuWrites = GraphSectionCommands,
      .chooserDisables = kProjectionsButton,
      .checkProblem = CheckProblem,
      .exercises = Exercises,
      .listWord = "خطية2",
      .skills = Skills,
  };
}

}  // namespace zanbar::sections::linear2
