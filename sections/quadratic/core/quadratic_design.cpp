// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_design.h"

#include <array>
#include <string_view>

#include "sections/common/core/design_parts.h"

namespace zanbar::sections::quadratic {
namespace {

// Design order of the boxes, the order in which clearing meets them; the other controls follow.
constexpr std::array Controls = {
    PreviewBox("Text4", 120, 3000, 2415),
    PreviewBox("Text6", 120, 840, 2415),
    CoefficientBox("Text1", 1800, 360, 495),
    CoefficientBox("Text2", 960, 360, 495),
    CoefficientBox("Text3", 120, 360, 495),
    SkinLabel("SkinLabel2", "=أ", 2280, 360, 375, 375),
    SkinLabel("SkinLabel3", "=ب", 1440, 360, 375, 255),
    SkinLabel("SkinLabel4", "=ج", 600, 360, 375, 375),
    SkinLabel("SkinLabel5", " تكوين المعادلة", 840, 120, 1695, 255),
    Button("Command1", "الحل البياني", 720, 1560, 1815),
    Button("Command2", "الحل الجبري", 720, 2040, 1815),
    SkinLabel("SkinLabel7", "  مجموعة الحل", 1320, 2640, 1215, 255),
    Button("Command3", "مسح البيانات", 480, 5880, 1815),
    QuickHelpButton("Command5", "tr1.gif"),
    ExercisesButton("Command4", "tr2.gif"),
    CheckButton("Command6", 720, 3840, 1815),
};

// The boxes right to left as the equation reads, then the buttons top down.
constexpr std::array<std::string_view, 11> TabOrder = {
    "Text1",    "Text2", "Text3", "Command1", "Command2", "Command6",
    "Command3", "Text6", "Text4", "Command5", "Command4"};

// Ties the two lists above together. TabOrder refers to controls by name, and it holds the five
// boxes and six buttons but none of the five labels. A new box or button therefore needs an entry
// in both lists and a larger array size; a misspelt name still compiles. Controls have to fit the
// width of 2760: the rightmost label starts at 2280 and is 375 wide, so it ends at 2655.
constexpr entry::FormDesign Form{.name = "frmtr",
                                 .caption = "ادخال البيانات",
                                 .width = 2760,
                                 .height = 6795,
                                 .top = 400,
                                 .left = 8550,
                                 .controls = Controls,
                                 .tabOrder = TabOrder};

}  // namespace

// Hands out the one constant design, not a copy. It is built at compile time and lasts as long as
// the program, so callers may keep the reference.
const entry::FormDesign& EntryDesign() { return Form; }

}  // namespace zanbar::sections::quadratic
