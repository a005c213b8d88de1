// SPDX-License-Identifier: GPL-3.0-or-later
// This section's entry window, for the tests every section's window passes alike.
#include "sections/common/tests/section_form_case.h"
#include "sections/linear2/core/linear2_design.h"
#include "sections/linear2/core/linear2_section.h"

namespace zanbar::sections::linear2 {
namespace {

using sections::testing::kGraphSectionWrites;
using sections::testing::SectionFormCase;

// Supplies the window facts and expected box changes that the shared form tests compare with this
// section's window, and registers them. The typed sample is 2x + 3y = 6 with x = 1. The first
// clear is expected to change the preview before each of the four inputs and to leave the empty
// equation's text in it; a second clear changes the preview alone, which ends up empty.
SectionFormCase FormCase() {
  return {
      .command = kCommand,
      .windowName = "frmone2",
      .width = 2760,
      .height = 6780,
      .fontFamily = "Arial",
      .textBoxes = {kPreviewBox, kCoefficientA, kCoefficientB, kCoefficientC, kAssumedXBox},
      .loadWrites = kGraphSectionWrites,
      // The projections need a graphical solution first.
      .disabledByLoad = {kProjectionsButton},
      .clearButton = kClearButton,
      .typed = {{kCoefficientA, "2"},
                {kCoefficientB, "3"},
                {kCoefficientC, "6"},
                {kAssumedXBox, "1"}},
      .clearChanges = {kPreviewBox, kCoefficientA, kPreviewBox, kCoefficientB, kPreviewBox,
                       kCoefficientC, kPreviewBox, kAssumedXBox},
      .afterClear = {{kCoefficientA, ""},
                     {kCoefficientB, ""},
                     {kCoefficientC, ""},
                     {kAssumedXBox, ""},
                     {kPreviewBox, "س+()ص="}},
      .secondClearChanges = {kPreviewBox},
      .afterSecondClear = {{kCoefficientA, ""},
                           {kCoefficientB, ""},
                           {kCoefficientC, ""},
                           {kAssumedXBox, ""},
                           {kPreviewBox, ""}},
      .quickHelpButton = "Command6",
      .quickHelpPicture = "one21.gif",
      .exercisesButton = "Command5",
      .exercisesPicture = "one22.gif",
  };
}

// Nothing refers to this object by name: constructing it during static initialisation does the
// registering. It takes the function itself, not a finished SectionFormCase.
const testing::RegisteredFormCase kRegistered(FormCase);

}  // namespace
}  // namespace zanbar::sections::linear2
