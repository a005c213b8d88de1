// SPDX-License-Identifier: GPL-3.0-or-later
// This section's entry window, for the tests every section's window passes alike.
#include "sections/common/tests/section_form_case.h"
#include "sections/linear/core/linear_design.h"
#include "sections/linear/core/linear_section.h"

namespace zanbar::sections::linear {
namespace {

using sections::testing::SectionFormCase;

// Describes one entry window as data for the shared window tests: its design, the commands and
// buttons switched at load, sample inputs, and what clearing does. The sample coefficients are 2,
// -3 and 6. The first clear empties the preview before the coefficients, and each emptied
// coefficient rewrites it, so it ends as the bare equation frame. A second clear finds the
// coefficients already empty, so nothing rewrites the preview and it stays empty.
SectionFormCase FormCase() {
  return {
      .command = kCommand,
      .windowName = "frmone",
      .width = 2730,
      .height = 6795,
      .fontFamily = "",
      .textBoxes = {kPreviewBox, kCoefficientC, kCoefficientB, kCoefficientA},
      .loadWrites = {"mnusetb off", "mnuimage off", "mnucls off", "list off", "mnusavetext on",
                     "\"copy1\" off", "\"list\" off", "\"cls\" off", "\"copy2\" on", "\"help\" on",
                     "\"zanbar\" on"},
      .disabledByLoad = {},
      .clearButton = kClearButton,
      .typed = {{kCoefficientA, "2"}, {kCoefficientB, "-3"}, {kCoefficientC, "6"}},
      .clearChanges = {kPreviewBox, kCoefficientC, kPreviewBox, kCoefficientB, kPreviewBox,
                       kCoefficientA, kPreviewBox},
      .afterClear = {{kCoefficientA, ""},
                     {kCoefficientB, ""},
                     {kCoefficientC, ""},
                     {kPreviewBox, "س+()="}},
      // Nothing left to change but the preview itself.
      .secondClearChanges = {kPreviewBox},
      .afterSecondClear = {{kCoefficientA, ""},
                           {kCoefficientB, ""},
                           {kCoefficientC, ""},
                           {kPreviewBox, ""}},
      .quickHelpButton = "Command2",
      .quickHelpPicture = "one1.gif",
      .exercisesButton = "Command4",
      .exercisesPicture = "one2.gif",
  };
}

// Constructed during static initialization; it is given the function itself, not a finished case.
const testing::RegisteredFormCase kRegistered(FormCase);

}  // namespace
}  // namespace zanbar::sections::linear
