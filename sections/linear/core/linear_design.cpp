// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_design.h"

#include <array>
#include <string_view>

#include "sections/common/core/design_parts.h"

namespace zanbar::sections::linear {
namespace {

// Design order: the order in which clearing meets the boxes.
constexpr std::array Controls = {
    ExercisesButton("Command4", "one2.gif"),
    QuickHelpButton("Command2", "one1.gif"),
    PreviewBox("Text6", 120, 1080, 2415),
    Button("Command3", "مسح البيانات", 480, 5880, 1815),
    CoefficientBox("Text3", 120, 720, 495),
    CoefficientBox("Text2", 960, 720, 495),
    CoefficientBox("Text1", 1920, 720, 495),
    Button("Command1", "الحل الجبرى", 360, 1680, 1935),
    SkinLabel("SkinLabel2", "=أ", 2400, 720, 375, 375),
    SkinLabel("SkinLabel3", "=ب", 1440, 720, 375, 255),
    SkinLabel("SkinLabel4", "=ج", 600, 720, 375, 375),
    SkinLabel("SkinLabel5", " تكوين المعادلة", 960, 480, 1695, 255),
    CheckButton("Command5", 360, 2280, 1935),
};

// EntryWindow::Build looks each of these names up among the controls it made and throws
// std::out_of_range for one it doesn't find, so a control renamed above must be renamed here too.
// The skin labels are left out.
constexpr std::array<std::string_view, 9> TabOrder = {
    "Text1", "Text2", "Text3", "Command1", "Command5", "Command3", "Text6", "Command2", "Command4"};

// EntryWindow::TextBoxes follows the order of the controls, giving Text6, Text3, Text2, Text1,
// while the tab order starts at Text1.
constexpr entry::FormDesign Form{.name = "frmone",
                                 .caption = "ادخال البيانات",
                                 .width = 2730,
                                 .height = 6795,
                                 .top = 400,
                                 .left = 8550,
                                 .controls = Controls,
                                 .tabOrder = TabOrder};

}  // namespace

// The reference is to one constant that lives as long as the program, so callers may keep it.
const entry::FormDesign& EntryDesign() { return Form; }

}  // namespace zanbar::sections::linear
