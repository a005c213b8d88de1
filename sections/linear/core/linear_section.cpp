// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_section.h"

#include <array>

#include "sections/linear/core/linear_check.h"
#include "sections/linear/core/linear_design.h"
#include "sections/linear/core/linear_exercises.h"
#include "sections/linear/core/linear_form.h"
#include "sections/linear/core/linear_skills.h"

namespace zanbar::sections::linear {
namespace {

// Describes the one-unknown section as one row of names, captions and functions through which the
// rest of the program reaches it. The boxes stand in the order a, b, c, and that order is a
// contract: valueNames labels them in turn, and the exercises and skills read them by index.
constexpr std::array<std::string_view, 3> kBoxes = {kCoefficientA, kCoefficientB, kCoefficientC};

}  // namespace

Section LinearSection() {
  // The functions are named here without being called, so the exercise and skill sets are built on
  // first use. Designated initialisers must keep the order in which Section declares its members.
  return {
      .command = kCommand,
      .makeForm = MakeForm<LinearForm>,
      .design = EntryDesign,
      .boxes = kBoxes,
      .valueNames = "A B C",
      .solveButton = kSolveButton,
      .solveSummary = "the one-unknown algebraic solution",
      .solveManual =
          "the worked solution of the linear equation in one unknown, "
          "\\fIA\\fRx + \\fIB\\fR = \\fIC\\fR.",
      .menuItem = "mnuone",
      .menuCaption = "حل معادلة الدرجة الاولى فى مجهول واحد",
      .menuShortcut = "Ctrl+V",
      .chooserButton = "Command2",
      .chooserCaption = " حل معادلة الدرجة الاولى فى مجهول واحد",
      .chooserTop = 240,
      .stripCaption = "الصورة العامة هى أس+ب=ج",
      .sheetCaption = "",
      .chooserWrites = LoadCommandWrites,
      .menuWrites = LoadCommandWrites,
      .stripOnCaption = true,
      .menuWritesFirst = true,
      .checkProblem = CheckProblem,
      .exercises = Exercises,
      .listWord = "خطية",
      .skills = Skills,
  };
}

}  // namespace zanbar::sections::linear
