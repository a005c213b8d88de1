// SPDX-License-Identifier: GPL-3.0-or-later
// This section's entry window, for the tests every section's window passes alike.
#include "sections/common/tests/section_form_case.h"
#include "sections/pair/core/pair_design.h"
#include "sections/pair/core/pair_section.h"

namespace zanbar::sections::pair {
namespace {

using sections::testing::SectionFormCase;

SectionFormCase FormCase() {
  return {
      .command = kCommand,
      .windowName = "frmshbka",
      .width = 2730,
      .height = 6765,
      .fontFamily = "Arabic Transparent",
      .textBoxes = {kPreviewBox, kCoordinateY, kCoordinateX},
      // It takes away the text commands, since it has no algebraic solution.
      .loadWrites = {"\"list\" off", "\"copy1\" on", "\"copy2\" off", "list off",
                     "mnusavetext off"},
      .disabledByLoad = {},
      .clearButton = kClearButton,
      .typed = {{kCoordinateX, "3"}, {kCoordinateY, "-2"}},
      .clearChanges = {kPreviewBox, kCoordinateY, kPreviewBox, kCoordinateX, kPreviewBox},
      .afterClear = {{kCoordinateX, ""}, {kCoordinateY, ""}, {kPreviewBox, "\n(،)"}},
      .secondClearChanges = {kPreviewBox},
      .afterSecondClear = {{kCoordinateX, ""}, {kCoordinateY, ""}, {kPreviewBox, ""}},
      .quickHelpButton = "Command2",
      .quickHelpPicture = "shbka1.gif",
      .exercisesButton = "Command4",
      .exercisesPicture = "shbka2.gif",
  };
}

const testing::RegisteredFormCase kRegistered(FormCase);

}  // namespace
}  // namespace zanbar::sections::pair
