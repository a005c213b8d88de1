// SPDX-License-Identifier: GPL-3.0-or-later
// This section's entry window, for the tests every section's window passes alike.
#include "entry/core/number_text.h"
#include "sections/common/tests/section_form_case.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_section.h"

namespace zanbar::sections::system {
namespace {

using entry::BlankMark;
using sections::testing::kGraphSectionWrites;
using sections::testing::SectionFormCase;

// Describes the window as plain data: its size, font, boxes, the typed input and the contents and
// change events expected after one clear and a second. The expected changes follow the order of
// textBoxes, where C2 stands before B2, so reordering one list means reordering the other. In the
// first clear both previews are emptied before the coefficients, and each coefficient that loses
// its text writes its preview again, which leaves "س+()ص=" there. In the second the coefficients
// are already empty and change nothing, so the previews stay empty. The typed set is the true
// solution: 2·2 + 1 = 5 and 2 − 1 = 1.
SectionFormCase FormCase() {
  return {
      .command = kCommand,
      .windowName = "frmtwo",
      .width = 2730,
      .height = 6810,
      .fontFamily = "Tahoma",
      .textBoxes = {kSolutionSetBox, kSecondPreviewBox, kFirstPreviewBox, kCoefficientA1,
                    kCoefficientB1, kCoefficientC1, kCoefficientA2, kCoefficientC2, kCoefficientB2},
      .loadWrites = kGraphSectionWrites,
      .disabledByLoad = {kProjectionsButton},
      .clearButton = kClearButton,
      .typed = {{kCoefficientA1, "2"},
                {kCoefficientB1, "1"},
                {kCoefficientC1, "5"},
                {kCoefficientA2, "1"},
                {kCoefficientB2, "-1"},
                {kCoefficientC2, "1"},
                {kSolutionSetBox, "{(2،  1)}"}},
      // Each coefficient box rewrites its own equation's preview; the solution set is
      // blank-marked last.
      .clearChanges = {kSolutionSetBox, kSecondPreviewBox, kFirstPreviewBox, kCoefficientA1,
                       kFirstPreviewBox, kCoefficientB1, kFirstPreviewBox, kCoefficientC1,
                       kFirstPreviewBox, kCoefficientA2, kSecondPreviewBox, kCoefficientC2,
                       kSecondPreviewBox, kCoefficientB2, kSecondPreviewBox, kSolutionSetBox},
      .afterClear = {{kCoefficientA1, ""},
                     {kCoefficientB1, ""},
                     {kCoefficientC1, ""},
                     {kCoefficientA2, ""},
                     {kCoefficientB2, ""},
                     {kCoefficientC2, ""},
                     {kFirstPreviewBox, "س+()ص="},
                     {kSecondPreviewBox, "س+()ص="},
                     {kSolutionSetBox, BlankMark}},
      .secondClearChanges = {kSolutionSetBox, kSecondPreviewBox, kFirstPreviewBox, kSolutionSetBox},
      .afterSecondClear = {{kCoefficientA1, ""},
                           {kCoefficientB1, ""},
                           {kCoefficientC1, ""},
                           {kCoefficientA2, ""},
                           {kCoefficientB2, ""},
                           {kCoefficientC2, ""},
                           {kFirstPreviewBox, ""},
                           {kSecondPreviewBox, ""},
                           {kSolutionSetBox, BlankMark}},
      .quickHelpButton = "Command6",
      .quickHelpPicture = "two1.gif",
      .exercisesButton = "Command5",
      .exercisesPicture = "two2.gif",
  };
}

// Constructing this object is the only use of FormCase here. It is handed the function, not a
// finished case, so this line itself reads none of the box names or other constants while globals
// are still being initialized, an order C++ leaves open between source files.
const testing::RegisteredFormCase kRegistered(FormCase);

}  // namespace
}  // namespace zanbar::sections::system
