// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_design.h"

#include <array>
#include <string_view>

#include "sections/common/core/design_parts.h"

namespace zanbar::sections::system {
namespace {

// Design order: the order in which clearing meets the boxes; the remaining labels follow.
constexpr std::array Controls = {
    SkinLabel("SkinLabel9", "المعادلة الاولى", 1440, 240, 1095, 255),
    QuickHelpButton("Command6", "two1.gif"),
    ExercisesButton("Command5", "two2.gif"),
    PreviewBox("Text9", 120, 4440, 2415),
    SkinLabel("SkinLabel7", "  مجموعة الحل", 1440, 4200, 1215, 255),
    PreviewBox("Text8", 120, 2040, 2415),
    PreviewBox("Text7", 120, 840, 2415),
    Button("Command4", "مسح البيانات", 480, 6000, 1695, ButtonFont),
    Button("Command2", "الحل الجبري", 480, 3120, 1695, ButtonFont),
    Button("Command1", " الحل البياني", 480, 2640, 1695, ButtonFont),
    Button("Command3", "اظهار مساقط الحل", 480, 3600, 1695, ButtonFont),
    CoefficientBox("Text1", 1920, 480, 430),
    CoefficientBox("Text2", 960, 480, 430),
    CoefficientBox("Text3", 120, 480, 430),
    CoefficientBox("Text4", 1920, 1680, 430),
    CoefficientBox("Text6", 120, 1680, 430),
    CoefficientBox("Text5", 960, 1680, 430),
    SkinLabel("SkinLabel8", " تكوين المعادلتين", 840, 0, 1695, 255),
    SkinLabel("SkinLabel2", "=أ1", 2280, 480, 375, 375),
    SkinLabel("SkinLabel3", "=ب1", 1440, 480, 375, 255),
    SkinLabel("SkinLabel4", "=ج1", 480, 480, 375, 375),
    SkinLabel("SkinLabel10", "المعادلة الثانية", 1440, 1440, 1095, 255),
    SkinLabel("SkinLabel1", "=أ2", 2280, 1680, 375, 375),
    SkinLabel("SkinLabel5", "=ب2", 1440, 1680, 375, 255),
    SkinLabel("SkinLabel6", "=ج2", 480, 1680, 375, 375),
    CheckButton("Command7", 480, 5160, 1695),
};

// Both equations' boxes right to left as they read, then the buttons top down.
constexpr std::array<std::string_view, 16> TabOrder = {
    "Text1",    "Text2",    "Text3",    "Text4", "Text5", "Text6", "Command1", "Command2",
    "Command3", "Command7", "Command4", "Text7", "Text8", "Text9", "Command6", "Command5"};

// Ties the two tables together by control name. TabOrder holds the nine text boxes and seven
// buttons, while the ten labels appear in Controls only. The two orders differ on purpose of use:
// Text6 precedes Text5 in Controls, but Text5 comes first in TabOrder. A renamed control has to
// change in both tables and in the header constants that handlers use. TabOrder's size is written
// out as 16, so removing a name without lowering it leaves an empty name at the end.
constexpr entry::FormDesign Form{.name = "frmtwo",
                                 .caption = "ادخال البيانات",
                                 .width = 2730,
                                 .height = 6810,
                                 .top = 400,
                                 .left = 8550,
                                 .font = {"Tahoma", 9.75, true},
                                 .controls = Controls,
                                 .tabOrder = TabOrder};

}  // namespace

// Hands out a reference to the single constant above, which lives as long as the program, so a
// caller may keep it. Being constexpr, it is ready even during the initialization of other static
// objects.
const entry::FormDesign& EntryDesign() { return Form; }

}  // namespace zanbar::sections::system
