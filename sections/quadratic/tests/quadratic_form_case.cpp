// SPDX-License-Identifier: GPL-3.0-or-later
// This section's entry window, for the tests every section's window passes alike.
#include "entry/core/number_text.h"
#include "sections/common/tests/section_form_case.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_section.h"

namespace zanbar::sections::quadratic {
namespace {

using entry::BlankMark;
using sections::testing::SectionFormCase;

// Describes the quadratic entry window as one record of expected values, which the shared tests of
// section windows compare with a real window. The record covers the size, the boxes, what loading
// switches on, what is typed beforehand, and the boxes' changes and contents after one and two
// presses of the clear button. The test logic is elsewhere; only the expectations live here.
SectionFormCase FormCase() {
  // In the first clear each emptied coefficient rewrites the preview, so it ends as an equation
  // with empty brackets. In the second the coefficients are already empty and change nothing, so
  // the preview stays blank.
  return {
      .command = kCommand,
      .windowName = "frmtr",
      .width = 2760,
      .height = 6795,
      .fontFamily = "",
      .textBoxes = {kResultBox, kPreviewBox, kCoefficientA, kCoefficientB, kCoefficientC},
      // Every command, in an order of its own.
      .loadWrites = {"mnusetb on", "mnuimage on", "mnusavetext on", "mnucls on", "list on",
                     "\"copy1\" on", "\"copy2\" on", "\"list\" on", "\"cls\" on", "\"help\" on",
                     "\"zanbar\" on"},
      .disabledByLoad = {},
      .clearButton = kClearButton,
      .typed = {{kCoefficientA, "1"},
                {kCoefficientB, "0"},
                {kCoefficientC, "7"},
                {kResultBox, "{-2.6، 2.6}"}},
      // The result box is emptied first and blank-marked last.
      .clearChanges = {kResultBox, kPreviewBox, kCoefficientA, kPreviewBox, kCoefficientB,
                       kPreviewBox, kCoefficientC, kPreviewBox, kResultBox},
      .afterClear = {{kCoefficientA, ""},
                     {kCoefficientB, ""},
                     {kCoefficientC, ""},
                     {kPreviewBox, "س2+()س+()=0"},
                     {kResultBox, BlankMark}},
      .secondClearChanges = {kResultBox, kPreviewBox, kResultBox},
      .afterSecondClear = {{kCoefficientA, ""},
                           {kCoefficientB, ""},
                           {kCoefficientC, ""},
                           {kPreviewBox, ""},
                           {kResultBox, BlankMark}},
      .quickHelpButton = "Command5",
      .quickHelpPicture = "tr1.gif",
      .exercisesButton = "Command4",
      .exercisesPicture = "tr2.gif",
  };
}

// Constructed during static initialisation because it sits at namespace scope, so no test here has
// to name it. It receives the function itself, not a finished record.
const testing::RegisteredFormCase kRegistered(FormCase);

}  // namespace
}  // namespace zanbar::sections::quadratic
